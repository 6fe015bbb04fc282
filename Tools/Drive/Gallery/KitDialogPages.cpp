/*
 * Shows the shared dialogs one at a time over the hall background, with no server behind them. The
 * page template turns a dialog type and its constructor arguments into a gallery page that creates
 * the dialog on opening. Two small dialogs defined here put the frame and the edit fields of the
 * base classes on show without any feature around them.
 */
#include "Hall/Entry/HallLayer.h"
#include "Tools/Drive/Gallery.h"
#include "UI/Dialogs/BaseEditDialog.h"
#include "UI/Dialogs/ConfirmDialog.h"
#include "UI/Dialogs/ErrorDialogs.h"
#include "UI/Dialogs/LeaveDialogs.h"
#include "UI/Dialogs/NoticeDialogs.h"
#include "UI/Dialogs/ServerNoticeDialogs.h"

namespace {

struct FramedDialog : BaseDialog {
    FramedDialog() {
        initWidgetBg({1000, 560});
        initWidgetTitle("每日任务", "fonts/common_fnt_9.fnt");
        initLine({900, 10}, 110, "bg/bg_brown_line.png");
    }
};

// Puts three states of an edit field under one another: empty with a placeholder and icon, filled
// in password mode, and disabled with a fixed text.
struct FormDialog : BaseEditDialog {
    FormDialog() {
        initBg(kBigBg, {720, 480});
        initStripeTitle("绑定手机号码", 50, 36, Palette::DarkRed);
        constexpr Size kField{480, 64};
        const EditField fields[] = {
            {.size = kField, .tag = 1, .placeholder = "请输入手机号", .icon = "icon/icon_edit.png"},
            {.size = kField, .tag = 2, .text = "secret", .input = EditInput::Password},
            {.size = kField, .tag = 3, .text = "不可修改", .enabled = false},
        };
        // The tag doubles as the row number, so tags must start at 1 and run without gaps. Tags 1,
        // 2 and 3 give y = 290, 195 and 100; with fields 64 high, that leaves 31 between rows.
        for (const auto& field : fields) container()->add(createEditArea(field), {.at = {120, 385 - 95 * field.tag}});
    }
};

// Arguments are taken by value and copied into the lambda, because the page is opened long after
// this call has returned. A string literal becomes a pointer, which stays valid for the whole run.
// The lambda passes its copies on without using them up, so the same page can be opened again.
template <class Dialog, class... Arguments>
GalleryPage page(const std::string& name, Arguments... arguments) {
    const auto open = [=](Driver&) {
        appView->addTo(LAYER::Main, hallBackground());
        appView->addTo(LAYER::Dialogs, make<Dialog>(arguments...));
    };
    return {"kit-dialog-" + name, open, GalleryPage::Start::NoServer};
}

// Arguments that are lists or structs name their type, as in std::vector<ButtonElement>, because a
// bare braced list cannot be deduced for a parameter pack.
const GalleryPages pages{
    page<FramedDialog>("framed"),
    page<FormDialog>("form"),
    page<BaseTipDialog>("three-buttons", "要先做哪一件？", std::vector<ButtonElement>{{"签 到"}, {"任 务"}, {"商 店"}}),
    page<CommonErrorDialog>("common-error", -10, "哎呀，网络实在太差啦，多试几次吧！"),
    page<TableErrorDialog>("table-error", TableError::MoneyTooMuch, "您的游戏豆太多了，去高场次玩吧！"),
    page<LoginFeedBackDialog>("not-logged-in", LoginFeedback::NotLoggedIn),
    page<LoginFeedBackDialog>("disconnected", LoginFeedback::Disconnected),
    page<GameErrorDialog>("game-error", QYGAMEBUG{.messageId = 65546, .result = 3}, true),
    page<GameServerCloseDialog>("server-closed"),
    page<GameMultipleLoginDialog>("multiple-login"),
    page<GameServerNoMatchInfoDialog>("no-table"),
    page<GameServerFailedDialog>("server-failed"),
    page<GameServiceCloseDialog>("service-closed"),
    page<GameJoinFailedDialog>("join-failed"),
    page<GameLowVersionDialog>("low-version"),
    page<GameKickTrusteeshipDialog>("kick-trusteeship"),
    page<GameKickNoReadyDialog>("kick-not-ready"),
    page<GameKickStartDialog>("kick-started"),
    page<GameNotSupportedDialog>("other-game"),
    page<ConfirmDialog>("confirm", QYCONFIRMINFO{"确定要删除这封邮件吗？", "删 除", "取 消", "附件还没有领取"}),
    page<EscapeDialog>("escape"),
    page<EscapeConfirmDialog>("escape-online", EscapeConfirmDialog::Table::Online),
    page<EscapeConfirmDialog>("escape-offline", EscapeConfirmDialog::Table::Offline),
    page<ExitConfirmDialog>("exit"),
    page<MoneyLimitDialog>("money-limit",
                           "由于您身上的豆不足，这局最多只赢了 1200 游戏豆，您少赢了 3600 豆，好可惜啊！"),
    page<GetPropDesTipDialog>("prop", "可以向全服玩家发一条消息。", ButtonElement{"我知道了"}, CloseButton::Shown,
                              false),
    page<UpdatePromptDialog>("update", [] {}),
    page<MatchTimeOutDialog>("match-time-out"),
    page<TimeStillDialog>("countdown", 9),
};

}  // namespace
