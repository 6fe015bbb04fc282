#pragma once

#include "Hall/PlayType/PlayTypeLayer.h"

// The two large buttons: online play, and play against the robots.
struct PlayTypeMenuPanel : Node {
    PlayTypeMenuPanel();
};

// The middle of the hall.
struct CSPlayTypeLayer : PlayTypeLayer {
    CSPlayTypeLayer();
};
