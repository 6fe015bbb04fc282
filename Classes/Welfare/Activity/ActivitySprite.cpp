/*
 * Draws a tab as two complete looks in the same place, one for each state, and shows one of them
 * at a time. updataView builds both, for a new tab and for a reused one. After that a selection
 * event only switches visibility.
 */
#include "Welfare/Activity/ActivitySprite.h"

#include "Shared/Events/ActivityEvents.h"
#include "UI/Palette.h"

namespace {

constexpr float kFontSize = 32;
constexpr float kSelectedWidth = 232;
constexpr Color kSelectedText{10, 94, 57};

RefPtr<Node> tabLook(const std::string& image, float width, const std::string& title, Color color) {
    const float height = imageSize(image).height;
    // The height is the image's own, so only the narrow column at 44 is stretched, across the
    // width.
    const auto look = nineSlice(image, Size{width, height}, {44, 0, 1, height});
    auto* text = look->add(label(title, kFontSize, color), {.at = look->getCenter()});
    text->setAlignment(TextAlign::Left);
    // The limit is measured from five full-width characters, so it follows kFontSize.
    text->setMaxLineWidth(label("正正正正正", kFontSize)->getWidth());
    return look;
}

}  // namespace

ActivitySprite::ActivitySprite(int index, const QYACTIVITYVIEW& activity) : Node(kSize) {
    updataView(index, activity);
    addEventListener(NTF_UPDATE_ACTIVETY_SELECT, &ActivitySprite::onSelectionChanged);
}

void ActivitySprite::updataView(int index, const QYACTIVITYVIEW& activity) {
    m_index = index;
    // A reused tab still holds the looks of its former activity. The three pointers set below
    // replace those to the removed nodes.
    removeAllChildren();
    const engine::Placement atLeft{.at = kSize.at(Anchor::Left), .anchor = Anchor::Left};
    m_unselected =
        add(tabLook("button/btn_activity_unselect.png", kSize.width, activity.title, Palette::Brown), atLeft);
    m_selected = add(tabLook("button/btn_activity_select.png", kSelectedWidth, activity.title, kSelectedText), atLeft);
    // As a child of the unselected look, the red point disappears with it while the tab is
    // selected.
    m_redPoint =
        m_unselected->add(sprite("bg/bg_red_circle.png"),
                          {.at = m_unselected->getSize().at(Anchor::TopRight) - Vec2{9, 9}, .visible = !activity.read});
    showSelect(activity.select);
}

void ActivitySprite::onSelectionChanged(int index) {
    // Being selected counts as being read, so the point stays away when another tab is chosen
    // later.
    if (index == m_index) m_redPoint->setVisible(false);
    showSelect(index == m_index);
}

void ActivitySprite::showSelect(bool isSelected) {
    m_selected->setVisible(isSelected);
    m_unselected->setVisible(!isSelected);
}
