#include "Account/Security/ContactDialogs.h"

namespace {

using Purpose = ContactForm::Purpose;

constexpr float kLeft = 60;

constexpr Purpose kBindPhone{SecurityDialog::BindPhone, "绑定手机", kPhoneContact, EVT_BIND_PHONE_CODE,
                             "绑定手机可提升账号安全性并用于找回密码"};
constexpr Purpose kBindEmail{SecurityDialog::BindEmail, "绑定邮箱", kEmailContact, EVT_BIND_EMAIL_CODE,
                             "绑定邮箱可提升账号安全性并用于找回密码"};
constexpr Purpose kUnbindPhone{SecurityDialog::UnbindPhone, "解绑手机", kPhoneContact, EVT_UNBIND_PHONE_CODE};
constexpr Purpose kUnbindEmail{SecurityDialog::UnbindEmail, "解绑邮箱", kEmailContact, EVT_UNBIND_EMAIL_CODE};
constexpr Purpose kVerifyPhone{SecurityDialog::PhoneVerify, "验证手机", kPhoneContact, EVT_PHONE_RESETPWD_CODE,
                               "验证手机后即可重置密码，请输入绑定的手机号"};
constexpr Purpose kVerifyEmail{SecurityDialog::EmailVerify, "验证邮箱", kEmailContact, EVT_EMAIL_RESETPWD_CODE,
                               "验证邮箱后即可重置密码，请输入绑定的邮箱"};

}  // namespace

void ContactForm::addContactField(float offset) {
    const ContactKind& kind = m_purpose.kind;
    addField(kind.caption, {kLeft, belowTop(offset)},
             {.size = {440, 60}, .tag = kind.tag, .placeholder = kind.placeholder, .maxLength = kind.maxLength});
}

BindForm::BindForm(const Purpose& purpose, Event<ContactCode> request, const std::string& accountName)
    : ContactForm(purpose) {
    addCaption("用户名：" + accountName, {kLeft, belowTop(125)});
    addContactField(215);
    addCodeRow({kLeft, belowTop(305)});
    addFromLeft(label(purpose.hint, 24, Palette::LightBrown), {kLeft, belowTop(375)});
    addSubmitButton("绑  定", 35, request);
}

UnbindForm::UnbindForm(const Purpose& purpose, Event<ContactCode> request, std::string bound)
    : ContactForm(purpose), m_bound(std::move(bound)) {
    addCaption(purpose.kind.caption + m_bound, {kLeft, belowTop(180)});
    addCodeRow({kLeft, belowTop(280)});
    addSubmitButton("解  绑", 80, request);
}

bool UnbindForm::mayRequestCode() const {
    const bool isValid = ContactForm::mayRequestCode();
    if (!isValid) tip(m_purpose.kind.emptyTip);
    return isValid;
}

VerifyForm::VerifyForm(const Purpose& purpose, Event<PasswordResetCheck> request) : ContactForm(purpose) {
    container()->add(label(purpose.hint, 24, Palette::LightBrown), {.at = {middle(), belowTop(125)}});
    addContactField(215);
    addCodeRow({kLeft, belowTop(305)});
    addSubmitButton("验  证", 50, request);
}

BindPhoneDialog::BindPhoneDialog(const std::string& accountName) : BindForm(kBindPhone, EVT_BIND_PHONE, accountName) {}

BindEmailDialog::BindEmailDialog(const std::string& accountName) : BindForm(kBindEmail, EVT_BIND_EMAIL, accountName) {}

UnbindPhoneDialog::UnbindPhoneDialog(const std::string& number) : UnbindForm(kUnbindPhone, EVT_UNBIND_PHONE, number) {}

UnbindEmailDialog::UnbindEmailDialog(const std::string& address)
    : UnbindForm(kUnbindEmail, EVT_UNBIND_EMAIL, address) {}

PhoneVerifyDialog::PhoneVerifyDialog() : VerifyForm(kVerifyPhone, EVT_PHONE_RESETPWD_VERIFY) {}

EmailVerifyDialog::EmailVerifyDialog() : VerifyForm(kVerifyEmail, EVT_EMAIL_RESETPWD_VERIFY) {}
