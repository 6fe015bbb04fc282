/*
 * Turns error events and server notices into dialogs and toasts on the Errors layer, or into
 * purchase events. One mediator handles failed requests, one the refusals and faults of a table,
 * and one the game server's notices; they keep no state of their own. Where beans are short, the
 * answer depends on the scene: in the hall or a room the player gets an explanation or the shop,
 * elsewhere an offer to buy beans at once.
 */
#include "Hall/Errors/ErrorMediators.h"

#include "Game/Model/OnlineModel.h"
#include "Shared/Events/ErrorEvents.h"
#include "Shared/Events/ShopEvents.h"
#include "UI/Dialogs/ErrorDialogs.h"
#include "UI/Dialogs/ServerNoticeDialogs.h"

namespace {

constexpr int kNoAnswer = -10;
constexpr auto kTooRich = "土豪，您的豆太多了，更高场次才符合您的身份！";
constexpr auto kTooPoor = "身上豆子不够进入房间哦！";

// Makes the dialog from the arguments and adds it to the Errors layer. It returns nothing, so a
// case below can return the call itself.
template <class Dialog, class... Arguments>
void showError(const Arguments&... arguments) {
    appView->addTo(LAYER::Errors, make<Dialog>(arguments...));
}

void showErrorToast(const std::string& text) {
    promptText(appView->getLayer(LAYER::Errors), 300, text, kToastSeconds, windowSize().width / 2);
}

// Decides between the two answers to too few beans; the other table errors do not depend on it.
bool isChoosingRoom() {
    return currentScene() == SCENE::Hall || currentScene() == SCENE::Room;
}

void offerQuickPurchase(const std::string& text) {
    dispatchEvent(
        NTF_CURRENCY_LACK_BUY,
        QYCURRENCYLACKDATA{.text = text, .goods = GoodsName::Beans5, .canChange = true, .includeSmallest = true});
}

// The lost connection is tested first, so its fixed text wins even over a reason that came with
// the error.
std::string textOf(const CommonError& error) {
    if (error.code == CommonErrorDialog::kConnectionLost) return "网络出问题啦，请重新登录。";
    // A reply that could not be read has no reason of its own to show.
    if (error.code == kNoAnswer || error.reason.empty()) return "哎呀，网络实在太差啦，多试几次吧！";
    return error.reason;
}

}  // namespace

CommonErrorMediator::CommonErrorMediator() : Mediator(NAME) {
    on(EVT_COMMON_ERROR, &CommonErrorMediator::onError);
}

void CommonErrorMediator::onError(const CommonError& error) {
    // The request has ended in failure, so the waiting display is taken down before the dialog
    // appears.
    hideWaiting();
    showError<CommonErrorDialog>(error.code, textOf(error));
}

GameErrorMediator::GameErrorMediator() : Mediator(NAME) {
    on(NTF_MATCH_TABLE_ERROR, &GameErrorMediator::matchTableError);
    on(NTF_MONEY_NOT_ENOUGH, &GameErrorMediator::onMoneyNotEnough);
    on(NTF_MONEY_TOO_MUCH, [] { showError<TableErrorDialog>(TableError::MoneyTooMuch, kTooRich); });
    // Whether the game is online is looked up when the fault arrives; a closed game passes a fixed
    // false instead.
    on(NTF_GAME_ERROR,
       [](const QYGAMEBUG& bug) { showError<GameErrorDialog>(bug, !model<OnlineModel>().isOnlineGame()); });
    on(NTF_GAME_CLOSE, [](const std::string& reason) { showError<GameErrorDialog>(reason, false); });
}

void GameErrorMediator::matchTableError(MatchTableError error) {
    hideWaiting();
    switch (error) {
        case MatchTableError::Unknown: return showErrorToast("发生未知错误！");
        case MatchTableError::EscapedGameRunning:
            return showError<TableErrorDialog>(TableError::EscapedGameRunning, "刚才有逃跑，等游戏结束后再进吧！");
        case MatchTableError::MoneyNotEnough:
            // Away from the hall and the room scene no error dialog is shown: the same text goes
            // out with the offer of beans.
            if (!isChoosingRoom()) return offerQuickPurchase(kTooPoor);
            return showError<TableErrorDialog>(TableError::MoneyNotEnough, kTooPoor);
        case MatchTableError::MoneyTooMuch: return showError<TableErrorDialog>(TableError::MoneyTooMuch, kTooRich);
        case MatchTableError::ServerUnavailable: return showErrorToast("游戏服务器不可用！");
        case MatchTableError::InvalidRoom: return showErrorToast("无效的RoomId！");
        case MatchTableError::ScoreTooLow:
            return showError<TableErrorDialog>(TableError::ScoreTooLow,
                                               "积分太低进不去哦，快去适合自己的房间提高一下等级吧！");
        case MatchTableError::InOtherGame: return showErrorToast("您还在其它游戏中，请稍后再试！");
        // A value without a case shows nothing, though the waiting display is already gone by
        // then.
        default: return;
    }
}

void GameErrorMediator::onMoneyNotEnough() {
    constexpr auto kText = "客官，您身上的豆不足以进入该房间！";
    // The same split as in matchTableError, but in the hall or a room the event asks for the shop
    // to open instead of showing an error dialog. The waiting display is not touched here.
    if (!isChoosingRoom()) return offerQuickPurchase(kText);
    dispatchEvent(NTF_CURRENCY_LACK_SHOW, QYCURRENCYLACKDATA{.text = kText, .openShop = true});
}

// Each handler shows a fixed dialog and takes no data from its event. The frozen account uses the
// common error dialog, with its own code and text.
GameServerMediator::GameServerMediator() : Mediator(NAME) {
    on(NTF_SERVER_CLOSE, [] { showError<GameServerCloseDialog>(); });
    on(NTF_GAME_FROZEN_ID, [] {
        showError<CommonErrorDialog>(CommonErrorDialog::kAccountFrozen,
                                     "因您存在违规行为或超过6个月未登录游戏，该账号被冻结无法登录。");
    });
    on(NTF_GAME_LOW_VERSION, [] { showError<GameLowVersionDialog>(); });
    on(NTF_GAME_JOIN_FAILED, [] { showError<GameJoinFailedDialog>(); });
    on(NTF_GAME_NO_MATCHINFO, [] { showError<GameServerNoMatchInfoDialog>(); });
    on(NTF_KICK_TRUSTEESHIP, [] { showError<GameKickTrusteeshipDialog>(); });
    on(NTF_KICK_NO_READY, [] { showError<GameKickNoReadyDialog>(); });
    on(NTF_KICK_START, [] { showError<GameKickStartDialog>(); });
    on(NTF_LOGIN_MULTIPLE, [] { showError<GameMultipleLoginDialog>(); });
    on(NTF_GAME_NOT_SUPPORT, [] { showError<GameNotSupportedDialog>(); });
}
