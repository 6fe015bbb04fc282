/*
 * Builds speech bubbles that scale open and shut about the point where they stand. The base class
 * makes the pointer, the empty panel and the toggle, and the derived constructors only fill the
 * panel with fixed texts and pictures.
 */
#include "Shop/Exchange/ExchangeBubbles.h"

namespace {
constexpr float kPopTime = 0.1f;
}

// `anchorX` is the share of the panel's width that lies left of the pointer: 7/31 of a width of
// 310 puts it 70 from the left edge.
ExchangeBubble::ExchangeBubble(Size size, float anchorX) {
    add(sprite("bg/bg_tip_deep_green_triangle.png"), {.anchor = Anchor::Bottom, .rotation = 90});
    m_panel = add(nineSlice("bg/bg_tip_deep_green.png", size), {.at = {0, 3}, .anchor = {anchorX, 0}});
    place({.scale = 0, .visible = false});
    setTouchEnabled(true);
}

void ExchangeBubble::toggle() {
    // A toggle during the opening then closes from the scale reached, with no second scaling
    // running against it.
    stopAllActions();
    // Hiding comes after the shrinking, since visibility decides which way the next toggle goes.
    if (isVisible()) return run(act::sequence(act::scaleTo(kPopTime, 0), act::hide()));
    setVisible(true);
    run(act::scaleTo(kPopTime, 1));
}

void ExchangeBubble::onTouchEnded(const Touch&) {
    if (isVisible()) toggle();
}

ExchangeRecordTips::ExchangeRecordTips() : ExchangeBubble({310, 80}, 7.0f / 31) {
    const float y = panel()->getHeight() - 25;
    panel()->add(label("由于运营商通道原因兑", 26, Palette::Gold), {.at = {15, y}, .anchor = Anchor::Left});
    panel()->add(label("换未成功，请稍后重试！", 26, Palette::Gold), {.at = {15, y - 30}, .anchor = Anchor::Left});
}

// The progress shown is a fixed picture: the blue line covers 185 of 550, about a third, and ends
// at the middle step.
ExchangeHelpTips::ExchangeHelpTips() : ExchangeBubble({650, 135}, 8.0f / 13) {
    constexpr float kWhole = 550;
    constexpr float kDone = 185;
    const Vec2 start = panel()->getCenter() - Vec2{kWhole / 2, 0};
    panel()->add(nineSlice("bg/bg_progress_bar_gray.png", Size{kWhole, 3}), {.at = start, .anchor = Anchor::Left});
    panel()->add(nineSlice("bg/bg_progress_bar_blue.png", Size{kDone, 3}), {.at = start, .anchor = Anchor::Left});
    panel()->add(sprite("bg/bg_blue_point.png"), {.at = start});
    panel()->add(sprite("bg/bg_white_point.png"), {.at = start + Vec2{kDone, 0}});
    panel()->add(sprite("bg/bg_gray_point.png"), {.at = start + Vec2{kWhole, 0}});
    panel()->add(label("提交兑换", 24, Palette::Cyan), {.at = start + Vec2{-15, 30}, .anchor = Anchor::Left});
    panel()->add(label("处理中", 24), {.at = start + Vec2{kDone, 30}});
    panel()->add(label("已到账", 24, Palette::LightGray),
                 {.at = start + Vec2{kWhole + 15, 30}, .anchor = Anchor::Right});
    panel()->add(label("运营商充值一般需要48~72小时", 22, Palette::Gold), {.at = {420, start.y - 30}});
}
