#include "Account/Security/PasswordDialogs.h"

#include "Account/Security/ContactDialogs.h"
#include "App/Model/UserModel.h"

ModeSelectDialog::ModeSelectDialog(ResetPosition position)
    : AccountFrame(position == ResetPosition::Forgotten ? "找回密码" : "修改密码", kSecurityFrame),
      m_isRecovery(position == ResetPosition::Forgotten) {
    addCaption(m_isRecovery ? "请选择找回密码方式" : "请选择修改密码方式", {85, belowTop(145)});
    const auto addChoice = [this](const char* text, float y, RESET_PASSWORD_METHOD method) {
        const auto onClick = withClick([this, method] { choose(method); });
        container()->add(labelButton(LabelButtonStyle::YellowM, text, 380, onClick), {.at = {middle(), y}});
    };
    addChoice(m_isRecovery ? "手机找回密码" : "手机修改密码", 290, RESET_PASSWORD_METHOD::Phone);
    addChoice(m_isRecovery ? "邮箱找回密码" : "邮箱修改密码", 170, RESET_PASSWORD_METHOD::Email);
}

void ModeSelectDialog::choose(RESET_PASSWORD_METHOD method) {
    const bool isByPhone = method == RESET_PASSWORD_METHOD::Phone;
    if (m_isRecovery) {
        dispatchEvent(NTF_ACCOUNT_SECURITY_SHOW, isByPhone ? SecurityDialog::PhoneVerify : SecurityDialog::EmailVerify);
    } else {
        const QYUSERINFO me = model<UserModel>().getMyUserInfo();
        if (isByPhone && me.mobile.empty()) return tip("您没有绑定手机号，无法进行该操作");
        if (!isByPhone && me.email.empty()) return tip("您没有绑定邮箱，无法进行该操作");
        dispatchEvent(NTF_RESET_PWD_SHOW,
                      PasswordResetForm{ResetPosition::Change, method, me.accountName, me.mobile, me.email});
    }
    dispatchEvent(NTF_CHOOSE_RESETPWD_DIALOG, ResetModeChoice{.show = false});
}

ResetPasswordDialog::ResetPasswordDialog(const PasswordResetForm& form)
    : CodeForm(form.position == ResetPosition::Change ? "修改密码" : "重置密码"), m_form(form) {
    constexpr float kLeft = 65;
    addCaption("用户名：" + form.user, {kLeft, belowTop(130)});
    if (isChange()) {
        addCodeRow({kLeft, belowTop(220)});
    } else {
        addCaption((isByPhone() ? kPhoneContact : kEmailContact).caption + contact(), {kLeft, belowTop(220)});
    }
    addField("新密码：", {kLeft, belowTop(310)},
             {.size = {440, 60},
              .tag = kPasswordTag,
              .placeholder = "密码为6-16位数字字母组合",
              .maxLength = 16,
              .input = EditInput::Password});
    addSubmitButton("确定", 50, [this] { onMenuConfirm(); });
}

void ResetPasswordDialog::requestCode() const {
    dispatchEvent(isByPhone() ? EVT_PHONE_RESETPWD_CODE : EVT_EMAIL_RESETPWD_CODE, contact());
}

void ResetPasswordDialog::onMenuConfirm() {
    const std::string password = getEditText(kPasswordTag);
    if ((isChange() && !validateVerifyCode(typedCode())) || !validatePassword(password)) return;
    if (isChange()) {
        dispatchEvent(isByPhone() ? EVT_PHONE_RESETPWD_VERIFY : EVT_EMAIL_RESETPWD_VERIFY,
                      PasswordResetCheck{contact(), typedCode(), password, true});
    } else {
        dispatchEvent(isByPhone() ? EVT_PHONE_RESETPWD : EVT_EMAIL_RESETPWD,
                      PasswordReset{contact(), m_form.user, m_form.authcode, password});
    }
}
