#pragma once

#include "Game/View/Tips/GameTipLayer.h"

// The tips of the Changsha table: its own advice, font and pattern names.

struct CsLoadTips : LoadTips {
    CsLoadTips();
};

struct CsTileInfoPanel : TileInfoPanel {
    CsTileInfoPanel();
};

struct CsGameTipLayer : GameTipLayer {
    CsGameTipLayer();
};
