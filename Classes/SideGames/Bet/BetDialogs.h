#pragma once

#include "UI/Dialogs/BaseDialog.h"

// Announces the prize of a spin until it is tapped or five seconds have passed.
class BetedItem : public util::ModalLayer {
public:
    explicit BetedItem(int seq);

protected:
    // On a minimised board it is in nobody's way.
    bool onTouchBegan(const Touch&) override { return isShown(); }
    void onTouchEnded(const Touch&) override { onClose(); }

private:
    void onClose();
    void leave();
};

// Tells of a refused spin and offers a fresh board.
class BetInvalidDialog : public BaseDialog {
public:
    BetInvalidDialog();

private:
    void onRefresh();
};
