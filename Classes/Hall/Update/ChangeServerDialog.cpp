#include "Hall/Update/ChangeServerDialog.h"

#include "App/Model/Profile.h"
#include "Hall/Settings/SwitchAccount.h"
#include "LocalStorage/Developer.h"

namespace {

constexpr int kHostField = 2;

}  // namespace

ChangeServerDialog::ChangeServerDialog(bool isRegistered) : m_isRegistered(isRegistered) {
    initBg(kBigBg, {700, 450});
    initTitle("切换服务器地址", 50, 36, Palette::DarkRed);
    const float middle = containerWidth() / 2;
    container()->add(createEditArea({.size = {550, 70},
                                     .tag = kHostField,
                                     .placeholder = "请输入登陆服务器地址",
                                     .text = developer::getServerHost(),
                                     .maxLength = 18,
                                     .icon = "icon/icon_edit.png"}),
                     {.at = {middle, containerHeight() - 150}, .anchor = Anchor::Top});

    const auto onReset = [this] { switchTo("", "重置成功，请重新登录一下！"); };
    container()->add(labelButton(LabelButtonStyle::BorderGreenM, "重置连接", 230, withClick(onReset)),
                     {.at = {middle - 150, 45}, .anchor = Anchor::Bottom});
    container()->add(labelButton(LabelButtonStyle::BorderYellowM, "确定连接", 230, withClick([this] { onConfirm(); })),
                     {.at = {middle + 150, 45}, .anchor = Anchor::Bottom});
}

void ChangeServerDialog::onConfirm() {
    const std::string host = getEditText(kHostField);
    switchTo(host, host == developer::getServerHost() ? "您的地址没有发生改变！" : "切换成功，请重新登录一下！");
}

void ChangeServerDialog::switchTo(const std::string& host, const std::string& message) {
    developer::setServerHost(host);
    if (profile::isAccountEnabled() && !profile::isCustomizedVersion()) requestAccountSwitch(!m_isRegistered);
    toastAt(300, message);
    removeFromParent();
}
