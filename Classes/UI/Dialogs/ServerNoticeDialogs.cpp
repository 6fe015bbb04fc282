/*
 * Pairs each notice of the game server with its text and with a way out. The three helpers supply
 * most of the buttons: one asks for a new login, one leaves the table and one returns to the hall.
 * They all use events whose scene change removes the dialog, except where a button only closes it.
 * The shared base switches off the close button and blank taps for every notice.
 */
#include "UI/Dialogs/ServerNoticeDialogs.h"

#include "App/Framework/SceneStage.h"
#include "Shared/Events/HallEvents.h"
#include "Shared/Events/OnlineGameEvents.h"

namespace {

ButtonElement logInAgain() {
    return leavesBy(EVT_ENTER_HALL, "重新登录");
}

// The text can be changed, but the event stays the same.
ButtonElement leaveTable(const std::string& text = "确 定") {
    return leavesBy(EVT_GAME_EXIT_ERR, text);
}

// The dialog does not outlive its scene, so the scene of the click is the current one.
ButtonElement backToHall() {
    // In the hall there is no scene to change to, so a button that waited for one would leave the
    // dialog standing; there it just closes.
    return currentScene() == SCENE::Hall ? ButtonElement{"确 定"} : leavesBy(NTF_CHANGE_HALL, "确 定");
}

}  // namespace

ServerNoticeDialog::ServerNoticeDialog(const std::string& text, const std::vector<ButtonElement>& buttons)
    : BaseTipDialog(text, buttons, CloseButton::Hidden) {
    // Only blank taps are switched off here; the back key keeps its behaviour from the base.
    setTouchBlankEnable(false);
}

GameServerCloseDialog::GameServerCloseDialog()
    : ServerNoticeDialog("服务器开小差了，试一下重新登录吧。", {logInAgain()}) {}

// The first button accepts the notice and only closes it; the second asks for a new login.
GameMultipleLoginDialog::GameMultipleLoginDialog()
    : ServerNoticeDialog("报告：你的账号刚刚在别的设备游戏，快去看看吧。",
                         {{"确 认"}, leavesBy(EVT_ENTER_HALL, "我要登录", LabelButtonStyle::BorderYellowM)}) {}

GameServerNoMatchInfoDialog::GameServerNoMatchInfoDialog()
    : ServerNoticeDialog("差一丢丢就能挤进牌桌啦，稍后再试一下吧。", {leaveTable("返 回")}) {}

GameServerFailedDialog::GameServerFailedDialog()
    : ServerNoticeDialog("和游戏服务器牵手失败，请稍后重试。", {logInAgain()}) {}

GameServiceCloseDialog::GameServiceCloseDialog()
    : ServerNoticeDialog("游戏连接已断开，重新登录试试吧！", {logInAgain()}) {}

GameJoinFailedDialog::GameJoinFailedDialog()
    : ServerNoticeDialog("挤破小脑瓜还是加入游戏失败啦，稍后再试一下吧。", {logInAgain()}) {}

GameLowVersionDialog::GameLowVersionDialog()
    : ServerNoticeDialog("您的游戏版本太低啦，升级后再来玩吧！", {leaveTable()}) {}

GameKickTrusteeshipDialog::GameKickTrusteeshipDialog()
    : ServerNoticeDialog("长时间系统托管，您被踢出了桌子！", {leaveTable()}) {}

GameKickNoReadyDialog::GameKickNoReadyDialog() : ServerNoticeDialog("长时间未准备，您被请出了房间！", {leaveTable()}) {}

GameKickStartDialog::GameKickStartDialog()
    : ServerNoticeDialog("游戏已经开始了，您不能在里面待着了！", {leaveTable()}) {}

// The button is chosen once, while the dialog is being built.
GameNotSupportedDialog::GameNotSupportedDialog()
    : ServerNoticeDialog("检测到该账号正在进行其他游戏，请耐心等待游戏结束。", {backToHall()}) {}
