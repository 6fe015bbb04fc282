#pragma once

#include "Game/View/Options/OptionLayer.h"

// The Changsha table's bubble of single tiles, which is no taller than its bubble of runs.
struct CSSelectTilePanel : SelectTilePanel {
    CSSelectTilePanel(OPT_TYPE option, const std::vector<int>& tiles) : SelectTilePanel(option, tiles, {85, 51}) {}
};

// The options of the Changsha table: the weightiest on the left, and the pass, if offered, on the right.
class CSOptionLayer : public OptionLayerBase {
protected:
    Options arrange(Options options) const override;
    std::string getOptionRes(OPT_TYPE option) const override;
    RefPtr<SelectTilePanel> createTilePanel(OPT_TYPE option, const std::vector<int>& tiles) const override {
        return make<CSSelectTilePanel>(option, tiles);
    }
};
