#pragma once

#include "UI/Overlays/ModalLayer.h"

// The rules of card guessing, just above the panel. Any tap removes them.
class GuessHelpLayer : public util::ModalLayer {
public:
    GuessHelpLayer();

protected:
    void onTouchEnded(const Touch&) override { onMenuClose(); }

private:
    void onMenuClose();
};
