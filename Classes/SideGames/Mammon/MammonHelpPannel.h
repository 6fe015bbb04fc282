#pragma once

#include "UI/Kit.h"

// The rules of the god of wealth, centred on its position. Any tap or the back key removes it.
class MammonHelpPannel : public Node {
public:
    MammonHelpPannel();

protected:
    bool onTouchBegan(const Touch&) override { return isShown(); }
    void onTouchEnded(const Touch&) override { removeFromParent(); }
    bool onKeyReleased(Key key) override;
};
