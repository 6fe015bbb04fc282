#include "Account/Login/SignUpDialogs.h"

#include "App/Config/Deployment.h"
#include "Shared/Events/AccountEvents.h"
#include "Shared/Events/ActivityEvents.h"

namespace {

constexpr auto kBoxImage = "bg/bg_brown_light_round.png";
constexpr Vec2 kBoxAt{150, 170};

void showAgreement() {
    dispatchEvent(NTF_WEBVIEW_SHOW, WebPage{.url = config::deployment().contractLink});
}

}  // namespace

SignUpForm::SignUpForm(const std::string& title)
    : CredentialsForm(title, "用户名:字母开头,6-18位字母数字", "密码:6-16位数字字母,区分大小写") {
    const auto toggle = withClick([this] { m_checkMark->setVisible(!m_checkMark->isVisible()); });
    const auto* box = container()->add(imageButton(kBoxImage, kBoxImage, toggle), {.at = kBoxAt});
    m_checkMark = container()->add(sprite("icon/icon_check_mark.png"), {.at = kBoxAt, .visible = false});
    const auto* consent = addCaption("我已阅读并同意", kBoxAt + Vec2{box->getWidth() - 5, 0}, 28);
    addFromLeft(link("用户服务协议", showAgreement), rightOf(consent, 10));
}

bool SignUpForm::validate() const {
    if (!validateStrictUserName(typed().username) || !validatePassword(typed().password)) return false;
    const bool hasAgreed = m_checkMark->isVisible();
    if (!hasAgreed) tip("请勾选用户服务协议");
    return hasAgreed;
}

RegistDialog::RegistDialog() : SignUpForm("注册") {
    addSharedAccountNote();
    addButton(LabelButtonStyle::BorderGreen, "同意并注册", 245, {middle() - 145, 50}, [this] { regist(); });
    addButton(LabelButtonStyle::BorderYellow, "已有账号登录", 245, {middle() + 145, 50},
              [] { replaceAccountDialog(AccountDialog::Regist, AccountDialog::Login); });
}

void RegistDialog::regist() {
    if (!validate()) return;
    dispatchEvent(EVT_REGIST, typed());
    dispatchEvent(NTF_ACCOUNT_DIALOG_REMOVE, AccountDialog::Regist);
}

UpgradeDialog::UpgradeDialog() : SignUpForm("升级账号") {
    addButton(LabelButtonStyle::BorderGreen, "升级账号", 245, {middle(), 50}, [this] {
        if (validate()) dispatchEvent(EVT_GUEST_UPGRADE, typed());
    });
}
