#include "Account/Login/LoginDialog.h"

#include "App/Model/Profile.h"
#include "Shared/Events/AccountEvents.h"
#include "Shared/Events/SecurityEvents.h"

LoginDialog::LoginDialog() : CredentialsForm("登录", "用户名", "密码") {
    addSharedAccountNote();
    addButton(LabelButtonStyle::BorderGreen, "登 录", 245, {middle(), 50}, [this] { logIn(); });
    if (!profile::isAccountEnabled()) return;

    const auto regist = link("注册账号", [] { replaceAccountDialog(AccountDialog::Login, AccountDialog::Regist); });
    container()->add(regist, {.at = {middle() + 50, 170}});
    addFromLeft(link("忘记密码", [this] { recoverPassword(); }), rightOf(regist, 30));
}

void LoginDialog::logIn() {
    const Credentials credentials = typed();
    if (validateUserNameEmpty(credentials.username) && validatePasswordEmpty(credentials.password)) {
        dispatchEvent(EVT_COMMON_LOGIN, credentials);
    }
}

void LoginDialog::recoverPassword() {
    dispatchEvent(NTF_CHOOSE_RESETPWD_DIALOG, ResetModeChoice{true, ResetPosition::Forgotten});
    dismiss();
}

void LoginDialog::dismiss() {
    dispatchEvent(NTF_ACCOUNT_DIALOG_REMOVE, AccountDialog::Login);
}
