#include "Account/Security/SecurityForm.h"

namespace {

constexpr int kCodeWaitSeconds = 60;
constexpr auto kGetCodeText = "获取验证码";

}  // namespace

void SecurityForm::addField(const std::string& caption, Vec2 at, EditField field, float captionSize) {
    field.icon = "icon/icon_edit.png";
    const Vec2 fieldAt = rightOf(addCaption(caption, at, captionSize));
    addFromLeft(createEditArea(field), fieldAt);
    auto* box = getEditBox(field.tag);
    box->onEditingBegan = [box] { box->setPlaceholderStyle(30, Palette::LightGray); };
}

void SecurityForm::addSubmitButton(const std::string& text, float y, Button::Callback submit) {
    addButton(LabelButtonStyle::BorderYellowM, text, 220, {middle(), y}, std::move(submit));
}

void CodeForm::addCodeRow(Vec2 at) {
    addField("验证码：", at, {.size = {245, 60}, .tag = kCodeTag, .placeholder = "请输入验证码", .maxLength = 10});
    const auto getCode = withClick([this] { onMenuGetCode(); });
    m_getCodeButton =
        container()->add(labelButton(LabelButtonStyle::YellowM, "", 190, getCode, LabelButtonFontType::System),
                         {.at = {containerWidth() - 50, at.y}, .anchor = Anchor::Right});
    m_getCodeLabel =
        m_getCodeButton->add(label(kGetCodeText, 26, Palette::LightBrown), {.at = m_getCodeButton->getCenter()});
}

void CodeForm::onMenuGetCode() {
    if (!mayRequestCode()) return;
    setGetCodeLocked(true);
    requestCode();
}

void CodeForm::onVerifyCodeCountDownStart() {
    if (!m_getCodeButton) return;
    setGetCodeLocked(true);
    m_secondsLeft = kCodeWaitSeconds;
    tick(&CodeForm::onUpdateTimeBySecond, 1);
}

void CodeForm::onVerifyCodeCountDownStop() {
    if (!m_getCodeButton) return;
    setGetCodeLocked(false);
    unTick(&CodeForm::onUpdateTimeBySecond);
}

void CodeForm::onUpdateTimeBySecond() {
    const bool isOver = --m_secondsLeft < 1;
    m_getCodeLabel->setText(isOver ? kGetCodeText : engine::format("重新获取(%ds)", m_secondsLeft));
    if (isOver) onVerifyCodeCountDownStop();
}

void CodeForm::setGetCodeLocked(bool locked) {
    m_getCodeButton->setEnabled(!locked);
    m_getCodeButton->setGray(locked);
}
