/*
 * Builds two buttons for each caption, one in the selected and one in the unselected look, on the
 * same spot, and shows one of the two. A tap on an unselected button only calls the owner's
 * callback with its index; the look changes when the owner then calls setCurrent.
 */
#include "Shop/TabRow.h"

namespace {

constexpr auto kSelectedImage = "button/btn_green_arrow_rect.png";
constexpr auto kUnselectedImage = "button/btn_yellow_rect.png";

// The selected look has an arrow under it, so both captions are measured from the top.
RefPtr<Node> tabButton(const char* image, const char* font, const std::string& caption, Button::Callback onClick) {
    const auto button = imageButton(image, image, std::move(onClick));
    // Half the unselected height below the top in both looks: with heights 80 and 66 the caption
    // stands at 47 and at 33, each 33 from the top.
    const Vec2 middle{button->getWidth() / 2, button->getHeight() - imageSize(kUnselectedImage).height / 2};
    button->add(bitmapLabel(caption, font), {.at = middle, .scale = 0.8f});
    return button;
}

}  // namespace

TabRow::TabRow(const std::vector<std::string>& captions, std::function<void(int index)> onMenuClick) {
    for (int i = 0; i < std::ssize(captions); ++i) {
        const engine::Placement place{.at = {106 + 180 * i, 0}, .anchor = Anchor::Top, .visible = false};
        const auto ask = withClick([onMenuClick, i] { onMenuClick(i); });
        // The selected button gets an empty callback, so tapping the current tab asks for nothing.
        // Both start hidden until setCurrent is called.
        m_tabs.push_back({add(tabButton(kSelectedImage, "fonts/common_fnt_11.fnt", captions[i], [] {}), place),
                          add(tabButton(kUnselectedImage, "fonts/common_fnt_5.fnt", captions[i], ask), place)});
    }
}

void TabRow::setCurrent(int index) {
    // An index outside the row leaves every tab unselected.
    for (int i = 0; i < std::ssize(m_tabs); ++i) {
        m_tabs[i].selected->setVisible(i == index);
        m_tabs[i].unselected->setVisible(i != index);
    }
}
