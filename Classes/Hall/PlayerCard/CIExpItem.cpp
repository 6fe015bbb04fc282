/*
 * Draws one prop with its charm and, in the top left corner, either the number held or an
 * invitation to buy. The constructor makes both corner variants, and updatePropNum shows the one
 * that fits the count, so a later change needs no new nodes.
 */
#include "Hall/PlayerCard/CIExpItem.h"

#include "App/Framework/AppModel.h"
#include "Shop/Model/PropModel.h"
#include "UI/Widgets/PropIcon.h"

CIExpItem::CIExpItem(int propId, int count) : m_propId(propId) {
    // The background comes first because it gives the item its size, from which the other
    // positions are worked out.
    setSize(add(sprite("bg/bg_green_rect.png"), {.anchor = Anchor::BottomLeft})->getSize());
    add(make<PropIcon>(propId), {.at = getCenter() + Vec2{0, 15}, .anchor = Anchor::Center, .scale = 0.7f});
    m_badge = add(nineSlice("bg/bg_light_green_circle.png", {}, {12, 12, 6, 6}),
                  {.at = {17, getHeight() - 10}, .scale = 1.1f});
    m_count = add(label("", 22, {5, 79, 66}), {.at = m_badge->getPosition()});
    m_buy = add(bitmapLabel("购买", "fonts/common_fnt_7.fnt"), {.at = {20, getHeight() - 8}, .scale = 0.7f});
    updatePropNum(count);
    addCharm();
}

void CIExpItem::addCharm() {
    constexpr auto kFont = "fonts/common_fnt_14.fnt";
    const int charm = model<PropModel>().getCharmByPropId(m_propId);
    const Vec2 at{getWidth() / 2, 20};
    add(sprite("icon/icon_charm.png"), {.at = at, .anchor = Anchor::Right, .scale = 0.6f});
    // The sign is a label of its own, and the number follows at its right edge without one: -5
    // becomes \"-\" and \"5\", while 0 is shown as \"+\" and \"0\".
    auto* sign =
        add(bitmapLabel(charm < 0 ? "-" : "+", kFont), {.at = at + Vec2{3, 0}, .anchor = Anchor::Left, .scale = 0.8f});
    // Widened before abs, because the lowest int has no positive counterpart in an int.
    add(bitmapLabel(std::to_string(std::abs(std::int64_t{charm})), kFont),
        {.at = {sign->getX() + sign->getWidth() - 4, at.y - 2}, .anchor = Anchor::Left, .scale = 0.8f});
}

void CIExpItem::updatePropNum(int count) {
    const bool isHeld = count > 0;
    const bool isMany = count > 99;
    m_buy->setVisible(!isHeld);
    m_badge->setVisible(isHeld);
    m_count->setVisible(isHeld);
    // 99 is shown as it is, 100 as \"99+\". The text is set before the badge is sized, since the
    // badge is measured by it.
    m_count->setText(isMany ? "99+" : std::to_string(count));
    m_badge->setSize({isMany ? m_count->getWidth() + 10 : m_badge->getImageSize().width, m_count->getHeight()});
    // The wide badge is moved to the right to make room for its extra width, and the number
    // follows it.
    m_badge->setX(isMany ? 22 : 10);
    m_count->setX(m_badge->getX());
}
