#pragma once

#include "UI/Kit.h"

// The three buttons of the private-room hall: create, join and records.
class PrivyMenuLayer : public Layer {
public:
    PrivyMenuLayer();

    void onExitAnimation();
};
