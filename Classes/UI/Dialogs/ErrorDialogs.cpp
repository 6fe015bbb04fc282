/*
 * Turns error codes and login states into dialogs whose buttons fit the trouble. Three of the
 * classes look their case up with tipOf() in a small table of tips, built anew for each call, and
 * fall back to a default when the id is not listed. GameErrorDialog needs no table: its `closable`
 * flag alone chooses the button, and generateErrorMessage() can supply its text. The buttons act
 * by sending events, and BaseTipDialog runs them and closes the dialog where asked.
 */
#include "UI/Dialogs/ErrorDialogs.h"

#include "App/Framework/AppModel.h"
#include "Engine/Core/Format.h"
#include "Game/Model/OnlineModel.h"
#include "Shared/Events/AccountEvents.h"
#include "Shared/Events/HallEvents.h"
#include "Shared/Events/OnlineGameEvents.h"
#include "Shared/Events/ShopEvents.h"

using enum LabelButtonStyle;

namespace {

constexpr auto kOk = "确 定";

// Returns the first tip with the given id, or `otherwise`. The result is a copy, because the
// table's array lives only until the end of the caller's expression.
QYBASETIPINFO tipOf(int id, std::initializer_list<QYBASETIPINFO> table, const QYBASETIPINFO& otherwise) {
    const auto found = std::ranges::find(table, id, &QYBASETIPINFO::id);
    return found == table.end() ? otherwise : *found;
}

// Lets the enum classes serve as ids in the same integer table as the plain error codes.
constexpr int idOf(auto enumerator) {
    return static_cast<int>(enumerator);
}

void enterHigherRoom() {
    // The play type is read at the click, not when the dialog is built.
    dispatchEvent(EVT_QUICK_ENTER, std::optional{model<OnlineModel>().getPlayType()});
}

}  // namespace

// The lookup runs before the base exists, which is allowed because it is static. Only its buttons
// are used; the text comes from the caller.
CommonErrorDialog::CommonErrorDialog(int code, const std::string& text)
    : BaseTipDialog(text, getDialogInfoByID(code).buttons, CloseButton::Hidden) {
    // Together with the hidden close button, these two calls leave the dialog's own button as the
    // way out. That is why the lookup must return a button for each code.
    setTouchBlankEnable(false);
    setKeyBackEnable(false);
}

// Every other code, known or not, gets a button that only closes: nothing else could dismiss the dialog.
QYBASETIPINFO CommonErrorDialog::getDialogInfoByID(int code) {
    // Unlike the buttons made by leavesBy(), this one closes the dialog, since it opens another
    // dialog and not another scene.
    const ButtonElement switchAccount{"切换账号", BorderGreenM,
                                      sends(NTF_ACCOUNT_DIALOG_SHOW, AccountDialog::SwitchAccount)};
    return tipOf(code,
                 {
                     {.id = kLoginExpired, .buttons = {leavesBy(EVT_ENTER_HALL, "重新登录")}},
                     {.id = kAccountFrozen, .buttons = {switchAccount}},
                     {.id = kConnectionLost, .buttons = {leavesBy(NTF_CHANGE_HALL, kOk)}},
                 },
                 {.id = code, .buttons = {{kOk}}});
}

TableErrorDialog::TableErrorDialog(TableError error, const std::string& text)
    : BaseTipDialog(text, getDialogInfoByID(error).buttons) {}

// Errors without an entry, such as ScoreTooLow, fall to the default with its plain button.
QYBASETIPINFO TableErrorDialog::getDialogInfoByID(TableError error) {
    // The dialog stays after this click, as entering another room is expected to take it away; the
    // shop button below closes it.
    const ButtonElement higherRoom{"高场次>>", BorderGreenM, enterHigherRoom, AfterClick::Stay};
    const ButtonElement shop{"前往商店", BorderGreenM, sends(NTF_SHOP_SHOW, SHOP_TYPE::Beans)};
    return tipOf(idOf(error),
                 {
                     {.id = idOf(TableError::MoneyTooMuch), .buttons = {higherRoom}},
                     {.id = idOf(TableError::MoneyNotEnough), .buttons = {shop}},
                     {.id = idOf(TableError::EscapedGameRunning), .buttons = {leavesBy(NTF_CHANGE_HALL, kOk)}},
                 },
                 {.id = idOf(TableError::Other), .buttons = {{kOk}}});
}

// The lookup supplies both the text and the buttons here, so the empty base is built first and
// filled from a single call.
LoginFeedBackDialog::LoginFeedBackDialog(LoginFeedback feedback) {
    const QYBASETIPINFO info = getDialogInfoByID(feedback);
    initContent(info.text, info.buttons, CloseButton::Shown);
}

QYBASETIPINFO LoginFeedBackDialog::getDialogInfoByID(LoginFeedback feedback) {
    using enum LoginFeedback;
    // The first button has neither action nor `after`, so it plays the click and closes.
    const std::vector<ButtonElement> logIn{{"暂时不"}, leavesBy(EVT_ENTER_HALL, "登 录", BorderYellowM)};
    const std::vector<ButtonElement> retry{{"取 消"}, leavesBy(EVT_ENTER_HALL, "再试一次", BorderYellowM)};
    const std::vector<ButtonElement> logInAgain{leavesBy(EVT_ENTER_HALL, "重新登录")};
    // The entries are positional: id, text, buttons, title. A feedback that matches none yields an
    // empty text and no buttons, leaving the close button.
    return tipOf(idOf(feedback),
                 {
                     {idOf(NotLoggedIn), "您还没有登录，不能进入游戏", logIn, "没有登录"},
                     {idOf(LoginFailed), "您没登录成功，点击再试一次", retry, "登录失败"},
                     {idOf(Disconnected), "您长时间离开游戏已断开连接，建议您退出后再次登录。", logInAgain, "温馨提示"},
                     {idOf(PoorNetwork), "当前网络不太好，建议您重新登录。", logIn, "温馨提示"},
                 },
                 {});
}

// A closable dialog has a button that only closes it. Otherwise the button sends EVT_GAME_EXIT_ERR
// and the dialog stays until the scene changes.
GameErrorDialog::GameErrorDialog(const std::string& text, bool closable)
    : BaseTipDialog(text, {closable ? ButtonElement{kOk} : leavesBy(EVT_GAME_EXIT_ERR, kOk)},
                    closable ? CloseButton::Shown : CloseButton::Hidden) {
    setTouchBlankEnable(false);
}

GameErrorDialog::GameErrorDialog(const QYGAMEBUG& bug, bool closable)
    : GameErrorDialog(generateErrorMessage(bug.messageId, bug.result), closable) {}

std::string GameErrorDialog::generateErrorMessage(int code, int result) {
    // Wide enough for any number that the server may send.
    constexpr long long kCodeBase = 65536;
    // Shifts the result so that values from -50 up print without a sign. With code 65540 and
    // result -45 the message ends in [004-005].
    constexpr long long kResultOffset = 50;
    return engine::format("哎呀游戏出问题了，快向客服报告吧。[%03d-%03d]", code - kCodeBase, result + kResultOffset);
}
