#pragma once

#include "UI/Kit.h"

// The menu from which a game against robots is started.
class CSOfflineLayer : public Layer {
public:
    CSOfflineLayer();

    void showExpInfo(int totalFan);

protected:
    bool onKeyReleased(Key key) override;
};
