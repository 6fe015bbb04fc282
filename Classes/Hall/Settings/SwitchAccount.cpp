#include "Hall/Settings/SwitchAccount.h"

#include "App/Framework/Prelude.h"
#include "Shared/Events/AccountEvents.h"
#include "Shared/Events/HallEvents.h"

void requestAccountSwitch(bool isGuest) {
    if (!isGuest) return dispatchEvent(NTF_ACCOUNT_DIALOG_SHOW, AccountDialog::SwitchAccount);
    dispatchEvent(NTF_SHOW_CONFIRM, QYCONFIRMINFO{.text = "您确认删除本机游客账号游戏记录并切换新的账号登录？",
                                                  .confirmText = "确 定",
                                                  .cancelText = "取 消",
                                                  .subText = "确认将永久丢失目前游客账号游戏记录",
                                                  .kind = ConfirmKind::SwitchAccount});
}
