/*
 * Words the questions asked before a game or the application is left. The buttons only send events
 * or quit the stage; the penalty and the leaving itself are handled by the receivers.
 */
#include "UI/Dialogs/LeaveDialogs.h"

#include "Shared/Events/OfflineGameEvents.h"
#include "Shared/Events/OnlineGameEvents.h"

using enum LabelButtonStyle;

// Confirming does not leave yet: it closes this dialog and asks for the second question.
EscapeDialog::EscapeDialog()
    : BaseTipDialog("退出后将扣除您30倍底分的豆，确认逃跑么？",
                    {{"逃 跑", BorderGreenM, sends(NTF_SHOW_ESCAPE_CONFIRM)}, {"点错了", BorderYellowM}}) {}

EscapeConfirmDialog::EscapeConfirmDialog(Table table) {
    const ButtonElement cancel{"取 消", BorderYellowM};
    if (table == Table::Online) {
        initContent("逃跑后将由傻傻的机器人接管，并扣除您大量游戏豆，真的要逃跑么？",
                    {{"确认逃跑", BorderGreenM, sends(EVT_ESCAPE)}, cancel}, CloseButton::Shown);
    } else {
        // The offline confirmation stays up until the scene changes, while the online one closes
        // as it sends EVT_ESCAPE.
        initContent("退出后游戏将重新开始，是否退出？", {leavesBy(EVT_OFFLINE_ESCAPE, "确认"), cancel},
                    CloseButton::Shown);
    }
}

ExitConfirmDialog::ExitConfirmDialog()
    : BaseTipDialog("你现在要退出游戏吗？",
                    {{"狠心离开", BorderYellowM, [] { engine::Stage::getInstance()->quit(); }}, {"为爱停留"}}) {}
