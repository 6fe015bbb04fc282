#include "Account/Login/CredentialsForm.h"

#include "Shared/Events/AccountEvents.h"

CredentialsForm::CredentialsForm(const std::string& title, const std::string& userNameHint,
                                 const std::string& passwordHint)
    : AccountFrame(title, kLoginFrame) {
    const auto addField = [this](EditField field, float offset) {
        field.size = {520, 64};
        field.icon = "icon/icon_edit.png";
        container()->add(createEditArea(field), {.at = {middle(), belowTop(offset)}, .anchor = Anchor::Top});
    };
    addField({.tag = kUserNameTag, .placeholder = userNameHint, .maxLength = 18}, 150);
    addField({.tag = kPasswordTag, .placeholder = passwordHint, .maxLength = 16, .input = EditInput::Password}, 250);
}

void CredentialsForm::addSharedAccountNote() {
    addFromLeft(label("蓝橙游戏账号可直接登录，无须重新注册", 24, Palette::LightBrown), {85, belowTop(120)});
}

RefPtr<Button> CredentialsForm::link(const std::string& text, Button::Callback action) {
    return LabelButton::createLabelButton(text, withClick(std::move(action)), Palette::LightBrown, 28);
}

void replaceAccountDialog(AccountDialog current, AccountDialog next) {
    dispatchEvent(NTF_ACCOUNT_DIALOG_SHOW, next);
    dispatchEvent(NTF_ACCOUNT_DIALOG_REMOVE, current);
}
