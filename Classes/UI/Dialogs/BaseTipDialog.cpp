/*
 * Builds the small message box that the tip dialogs derive from: a text, then a centred row of
 * buttons. Each click ends in onButtonClick(), which works from the element's own action and
 * `after`.
 */
#include "UI/Dialogs/BaseTipDialog.h"

namespace {

constexpr int kMaxButtons = 3;
constexpr float kSlotWidth = 225;
constexpr float kButtonWidth = 214;

}  // namespace

BaseTipDialog::BaseTipDialog() {
    initBg(kSmallBg, {660, 390});
}

BaseTipDialog::BaseTipDialog(const std::string& text, const std::vector<ButtonElement>& buttons, CloseButton close)
    : BaseTipDialog() {
    initContent(text, buttons, close);
}

LabelButton* BaseTipDialog::getTipButton(int index) const {
    const auto found = m_tipButtons.find(index);
    return found == m_tipButtons.end() ? nullptr : found->second.get();
}

Label* BaseTipDialog::initContent(const std::string& text, const std::vector<ButtonElement>& buttons,
                                  CloseButton close) {
    auto* content =
        container()->add(label(text, 30, Colors::Black), {.at = {containerWidth() / 2, containerHeight() - 155}});
    content->setDimensions(560);
    initButton(buttons, close);
    return content;
}

void BaseTipDialog::initButton(const std::vector<ButtonElement>& buttons, CloseButton close) {
    const int count = std::min<int>(buttons.size(), kMaxButtons);
    // Equal gaps stand before, between and after the slots. At a width of 660, two buttons give
    // (660 - 450) / 3 = 70, while three give -3.75, so the slots then overlap slightly.
    const float gap = (containerWidth() - kSlotWidth * count) / (count + 1);
    for (int i = 0; i < count; ++i) {
        const ButtonElement& element = buttons[i];
        // The element is captured by value, because the caller's vector may be gone by the time of
        // the click.
        const auto button =
            labelButton(element.style, element.text, kButtonWidth, [this, element] { onButtonClick(element); });
        // Subtracting 113, about half a slot, turns the slot's right edge into its centre: 182 and
        // 477 for two buttons at a width of 660.
        container()->add(button, {.at = {(i + 1) * (gap + kSlotWidth) - 113, 100}});
        m_tipButtons.emplace(i, button);
    }
    setCloseMenuEnable(close == CloseButton::Shown);
}

void BaseTipDialog::onButtonClick(const ButtonElement& button) {
    playClick();
    if (button.action) button.action();
    // Removal comes last, since it may release the dialog and the button whose element is being
    // read.
    if (button.after == AfterClick::Close) removeFromParent();
}
