#include "Game/View/Hand/SlideHint.h"

namespace {

constexpr int kMaxShowings = 5;
constexpr Vec2 kTileStart{1000, 250};
constexpr Vec2 kFingerStart{995, 250};
constexpr Vec2 kCaption = kTileStart - Vec2{0, 90};
constexpr float kSlide = 50;

}  // namespace

SlideHint::SlideHint() {
    setCascade(true);
    setVisible(false);
}

void SlideHint::showSliderHand(bool reveals) {
    if (m_showings >= kMaxShowings) return;
    ++m_showings;

    if (reveals) setVisible(true);
    stopAllActions();
    removeAllChildren();
    run(act::fadeIn(0.01f));

    auto* tile = add(sprite("tilecard/tile_back_up_lie.png"), {.at = kTileStart});
    tile->run(act::forever(act::sequence(act::moveBy(1, {0, kSlide}), act::place(kTileStart))));

    auto* finger = add(sprite("icon/icon_action_slide_finger.png"),
                       {.at = kFingerStart - Vec2{0, tile->getHeight() / 2}, .anchor = Anchor::TopLeft});
    const Action swipe = act::spawn(act::moveBy(1, {0, tile->getHeight() + kSlide}), act::fadeOut(1));
    finger->run(act::forever(act::sequence(act::fadeIn(0), act::place(kFingerStart), swipe)));

    add(nineSlice("bg/bg_deep_green_slide.png", Size{160, 40}), {.at = kCaption});
    add(bitmapLabel("滑动可出牌", "fonts/common_fnt_2.fnt"), {.at = kCaption});
}

void SlideHint::hideSliderHand() {
    stopAllActions();
    run(act::sequence(act::fadeOut(1), act::call([this] { removeAllChildren(); })));
}
