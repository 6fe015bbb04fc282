/*
 * Lays a strip of platform buttons across the width of the screen, with a caption on it and a
 * shade above, and sorts touches. One that begins off the strip runs the outside callback; one
 * that begins on it does not.
 */
#include "Result/Share/SharePanel.h"

#include "Result/Share/PlatformButton.h"
#include "UI/Click.h"

SharePanel::SharePanel(const SocialPlatforms& platforms, const std::function<void(SocialPlatform)>& onPick,
                       std::function<void()> onTouchOutside)
    : m_onTouchOutside(withClick(std::move(onTouchOutside))) {
    constexpr PlatformCaption kCaption{26, 14, Colors::Black, 153};
    const float width = WindowUtil::sizeDevice.width;
    // The panel's origin is its middle, so half the width is taken off: on a screen 1280 wide with
    // a `scaleX` of 1, x = 120 lands at -520.
    const auto fromLeft = [width](float x, float y) {
        return Vec2{x * WindowUtil::scaleX - width / 2, y * WindowUtil::scaleY};
    };

    // The strip is 200 design points high and centred on the origin, so its top edge is at 100,
    // where the shade is placed.
    add(make<ColorLayer>(Color{0, 0, 0, 51}), {.at = fromLeft(0, 100)});
    m_strip = add(nineSlice("bg/bg_fefeff.png", Size{width, 200 * WindowUtil::scaleY}));
    add(label("分享到", kCaption.fontSize, kCaption.color), {.at = fromLeft(40, 60),
                                                             .anchor = Anchor::BottomLeft,
                                                             .scale = WindowUtil::scaleFit,
                                                             .opacity = kCaption.opacity});
    for (int i = 0; i < std::ssize(platforms); ++i) {
        add(platformButton(platforms[i], kCaption, onPick),
            {.at = fromLeft(120 + 143 * i, -4), .scale = WindowUtil::scaleFit});
    }
    setTouchEnabled(true);
}

bool SharePanel::onTouchBegan(const Touch& touch) {
    if (!m_strip->containsWorldPoint(touch.location)) m_onTouchOutside();
    return true;
}
