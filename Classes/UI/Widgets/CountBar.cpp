/*
 * Builds a count bar from a record of pictures and sizes, then lays it out afresh for each count.
 * The constructor fixes the height and the minimum width, while update() sets the width and moves
 * the number and the optional button along with the bar's right end.
 */
#include "UI/Widgets/CountBar.h"

#include "UI/Menus/CommonMenu.h"

namespace {

constexpr float kIconScale = 0.4f;

RefPtr<Label> createNumber(const COUNTBARINFO& info) {
    if (info.digitAtlas.empty()) return label("", info.fontSize);
    return make<Label>("", engine::characterMap(info.digitAtlas, info.digitSize, '0'));
}

}  // namespace

CountBar::CountBar(const COUNTBARINFO& info)
    : m_minWidth(std::max(info.minWidth, imageSize(info.background).width)), m_menu(info.menu) {
    m_background = add(nineSlice(info.background), {.anchor = Anchor::Left});
    const auto* icon = add(sprite(info.icon), {.anchor = Anchor::Left, .scale = kIconScale});
    // The bar starts behind the middle of the scaled icon: an icon 100 wide is drawn 40 wide, so
    // the bar begins at x = 20.
    m_background->setX(icon->getWidth() * kIconScale / 2);
    if (!info.button.empty()) {
        m_button = add(pictureButton(
            info.button, [this] { clickMenu(m_menu); }, TouchSize::Enlarged));
    }
    m_number = add(createNumber(info));

    const float height = std::max({icon->getHeight(), m_background->getHeight(), m_button ? m_button->getHeight() : 0});
    for (const auto& part : getChildren()) part->setY(height / 2);
    // The height must be set before update(), which keeps it and fills in only the width.
    setSize({0, height});
    update(0);

    setTouchEnabled(true);
    setSwallowsTouches(false);
}

void CountBar::update(std::int64_t count) {
    m_number->setText(std::to_string(count));
    // A number 60 wide asks for 140; with a minimum of 150 the bar stays at 150.
    m_background->setSize({std::max(m_number->getWidth() + 80, m_minWidth), m_background->getHeight()});
    const Rect bar = m_background->getBoundingBox();
    m_number->setX(bar.center().x);
    if (m_button) m_button->setX(bar.right() - 16);
    setSize({bar.right(), getHeight()});
}

void CountBar::onTouchEnded(const Touch& touch) {
    if (containsWorldPoint(touch.location)) clickMenu(m_menu);
}
