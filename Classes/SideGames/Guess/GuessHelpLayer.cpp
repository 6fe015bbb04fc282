/*
 * Builds a two-line rules box that fades in while moving, and removes itself with a click sound
 * when tapped.
 */
#include "SideGames/Guess/GuessHelpLayer.h"

GuessHelpLayer::GuessHelpLayer() : ModalLayer(Colors::Transparent) {
    const float fit = WindowUtil::scaleFit;
    auto* container =
        add(nineSlice("bg/bg_deep_green_solid.png", Size{945, 143}),
            {.at = {getWidth() / 2, 195 * WindowUtil::scaleY + 75 * fit}, .anchor = Anchor::Bottom, .scale = fit});

    const auto first = label("1、猜手牌小游戏需使用豆票，豆票与豆等值，可在商店中获得。", 28);
    const auto second = label("2、本局买入，下局发牌后开奖，中奖后将获得游戏豆。", 28);
    // Half the first line's width centres that line; the second shares its left edge. Offsets of
    // 7.5 up and down leave 15 units between them.
    const Vec2 start = container->getCenter() - Vec2{first->getWidth() / 2, 0};
    const Vec2 halfGap{0, 7.5};
    container->add(first, {.at = start + halfGap, .anchor = Anchor::BottomLeft});
    container->add(second, {.at = start - halfGap, .anchor = Anchor::TopLeft});
    EffectUtil::doFadeInAndMoveAction(container, 0.3f, 255, 20);
}

void GuessHelpLayer::onMenuClose() {
    playClick();
    removeFromParent();
}
