#pragma once

#include "UI/Kit.h"

namespace util {

// A colour over the whole window that takes every touch, so that nothing below it reacts.
class ModalLayer : public ColorLayer {
public:
    static constexpr Color kDim{0, 0, 0, 147};

    explicit ModalLayer(Color color = kDim) : ModalLayer(color, windowSize()) {}
    ModalLayer(Color color, Size size) : ColorLayer(color, size) { setTouchEnabled(true); }

protected:
    bool onTouchBegan(const Touch&) override { return true; }
};

}  // namespace util

// An invisible layer under a panel: while visible, it takes the touches that fall on its own rectangle.
class ShieldLayer : public util::ModalLayer {
public:
    explicit ShieldLayer(Size size) : ModalLayer(Colors::Transparent, size) {}

protected:
    bool onTouchBegan(const Touch& touch) override { return isShown() && containsWorldPoint(touch.location); }
};
