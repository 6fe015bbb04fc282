#include "Game/View/Hand/SlideHint.h"

#include <algorithm>

#include "App/Config/PlayTypes.h"
#include "App/Util/PositionUtil.h"
#include "Game/Model/OnlineModel.h"
#include "Shared/Records/TableRecords.h"
#include "Shared/Records/TileRecords.h"

namespace {

constexpr int kMaxShowings = 5;
constexpr Vec2 kTileStart{1000, 250};
constexpr Vec2 kFingerStart{995, 250};
constexpr Vec2 kCaption = kTileStart - Vec2{0, 90};
constexpr float kSlide = 50;
// Between the hint and the right seat's hand, whose melds jut out to the left of it.
constexpr float kClearance = 16;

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

    const auto finger = sprite("icon/icon_action_slide_finger.png");
    const Vec2 shift{-shiftClearOfTheRightSeat(kFingerStart.x + finger->getWidth()), 0};
    const Vec2 tileStart = kTileStart + shift;
    const Vec2 fingerStart = kFingerStart + shift;

    auto* tile = add(sprite("tilecard/tile_back_up_lie.png"), {.at = tileStart});
    tile->run(act::forever(act::sequence(act::moveBy(1, {0, kSlide}), act::place(tileStart))));

    add(finger, {.at = fingerStart - Vec2{0, tile->getHeight() / 2}, .anchor = Anchor::TopLeft});
    const Action swipe = act::spawn(act::moveBy(1, {0, tile->getHeight() + kSlide}), act::fadeOut(1));
    finger->run(act::forever(act::sequence(act::fadeIn(0), act::place(fingerStart), swipe)));

    add(nineSlice("bg/bg_deep_green_slide.png", Size{160, 40}), {.at = kCaption + shift});
    add(bitmapLabel("滑动可出牌", "fonts/common_fnt_2.fnt"), {.at = kCaption + shift});
}

// The hint has its place in the hand, but the finger's sweep reaches the right seat's hand: the hint moves left until
// its right edge is clear of that hand. A table of two has nobody on the right.
float SlideHint::shiftClearOfTheRightSeat(float rightEdge) const {
    if (config::getSeatTotal(model<OnlineModel>().getPlayType()) == 2) return 0;
    const Vec2 origin = toWorldSpace({});
    const float scale = toWorldSpace({1, 0}).x - origin.x;
    if (scale <= 0) return 0;
    const float handX = util::PositionUtil::getPosRoleDeck(SEAT::Right, kMaxSeats).x;
    return std::max(0.f, rightEdge - ((handX - origin.x) / scale - kClearance));
}

void SlideHint::hideSliderHand() {
    stopAllActions();
    run(act::sequence(act::fadeOut(1), act::call([this] { removeAllChildren(); })));
}
