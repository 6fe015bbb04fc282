#include "Account/Login/SwitchAccountDialog.h"

#include "Account/Login/AccountCell.h"
#include "Account/Login/CredentialsForm.h"
#include "LocalStorage/Model/LocalStorageModel.h"

SwitchAccountDialog::SwitchAccountDialog(const std::vector<QYACCOUNTINFO>& accounts)
    : AccountFrame("账号切换", kLoginFrame) {
    addButton(LabelButtonStyle::BorderYellow, "其他账号登录", 223, {middle(), 45},
              [] { replaceAccountDialog(AccountDialog::SwitchAccount, AccountDialog::Login); });
    m_swipeTip = container()->add(label("向左滑动可删除账号！", 22, Palette::LightBrown), {.anchor = Anchor::TopLeft});
    m_emptyTip = container()->add(label("该设备没有可切换的账号，请登录其它账号！", 30, Palette::DarkRed),
                                  {.at = {middle(), 265}});
    addList(accounts);
    updateTips(accounts.size(), 50);
    addEventListener(REMOVE_CELL, [this] { updateTips(model<LocalStorageModel>().getRecordAccountInfo().size(), 46); });
}

void SwitchAccountDialog::addList(const std::vector<QYACCOUNTINFO>& accounts) {
    auto* list = container()->add(make<engine::ClipRect>(Size{632, 276}), {.at = {(containerWidth() - 622) / 2, 152}});
    const int count = static_cast<int>(accounts.size());
    for (int index = 0; index < count; ++index) {
        list->add(make<AccountCell>(accounts[index], index),
                  {.at = {0, list->getHeight() - (count - index) * AccountCell::kSize.height}});
    }
}

void SwitchAccountDialog::updateTips(std::size_t accountCount, float swipeTipX) {
    m_emptyTip->setVisible(accountCount == 0);
    m_swipeTip->place(
        {.at = {swipeTipX, belowTop(accountCount * AccountCell::kSize.height + 108)}, .visible = accountCount > 0});
}
