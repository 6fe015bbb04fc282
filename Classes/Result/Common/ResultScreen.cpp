/*
 * Gives the result screens their common buttons, the reward hint and the back key.
 * createShareButton sets m_shareHint, and until then the two reward setters do nothing, so a
 * screen without sharing can receive the same calls.
 */
#include "Result/Common/ResultScreen.h"

#include "Result/Common/ResultParts.h"
#include "UI/Widgets/CommonYellowTip.h"

namespace {
constexpr float kButtonWidth = 220;
}

ResultScreen::ResultScreen(Color dim) : ModalLayer(dim) {
    setKeyEnabled(true);
}

void ResultScreen::setShareRewardVisible(bool visible) {
    if (m_shareHint) m_shareHint->setVisible(visible);
}

void ResultScreen::setShareRewardDes(const std::string& text) {
    if (m_shareHint) m_shareHint->updateView(text);
}

RefPtr<Button> ResultScreen::createShareButton(Button::Callback share) {
    const auto button =
        labelButton(LabelButtonStyle::BorderGreen, "分享战绩", kButtonWidth, withClick(std::move(share)));
    m_shareHint = result::addHint(button, "");
    // Stays hidden until setShareRewardVisible shows it, as its text is still empty.
    m_shareHint->setVisible(false);
    return button;
}

RefPtr<Button> ResultScreen::createPlayAgainButton(Button::Callback playAgain) {
    return labelButton(LabelButtonStyle::BorderYellow, "再来一局", kButtonWidth, withClick(std::move(playAgain)));
}

bool ResultScreen::onKeyReleased(Key key) {
    // Other keys are reported as not handled.
    if (key != Key::Back) return false;
    onBackKey();
    return true;
}
