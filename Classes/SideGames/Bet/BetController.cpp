/*
 * Carries the lottery's requests to the web manager and puts the answers into BetModel before
 * telling the views by event. A spin runs from doBet through onBetComplete, which charges the cost
 * and notes the prize's sequence number, to onBetAdd, which credits it. The board's event and a
 * timer both lead to onBetAdd, and the noted number keeps a prize from being paid twice. A second
 * chain keeps the free spin's red dot current: a silent fetch sets a timer that fetches again when
 * the next free spin is due.
 */
#include "SideGames/Bet/BetController.h"

#include "Account/Model/RemoteModel.h"
#include "App/Model/UserModel.h"
#include "Net/Web/Results/SideGameResults.h"
#include "Net/Web/WebManager.h"
#include "Shared/Events/AccountEvents.h"
#include "Shared/Events/BetEvents.h"
#include "Shared/Events/ErrorEvents.h"
#include "Shared/Events/PropEvents.h"
#include "Shop/Model/PropModel.h"
#include "SideGames/Bet/BetTiming.h"
#include "SideGames/Model/BetModel.h"
#include "SideGames/PrizeText.h"
#include "UI/Flow/Replies.h"
#include "UI/Flow/TableScene.h"

namespace {

constexpr ReplyOptions kBetReply{.toastSeconds = 4};

// The refusals that a reopened board may cure.
constexpr int kFirstInvalidCode = 1470;
constexpr int kLastInvalidCode = 1477;

bool isOnline() {
    return model<RemoteModel>().getIsOnline();
}

void closeBoardOffline() {
    dispatchEvent(NTF_BETLAYER_COLSE);
    dispatchEvent(NTF_FEEDBACK_DIALOG, LoginFeedback::NotLoggedIn);
}

// Betting is cleared before the views are told, since the board goes back to idle on a non-zero
// code. Code 1473 opens the invalid-bet dialog; 1478 and -1 get a toast, and -1 raises the common
// error as well.
void reportFailedSpin(const BetResult& reply) {
    model<BetModel>().setBetting(false);
    dispatchEvent(NTF_BETLAYER_UPDATEVIEW, BetOutcome{reply.code, kNoBetSeq});
    if (reply.code < 0) dispatchEvent(EVT_COMMON_ERROR, CommonError{reply.code, reply.reason});
    if (reply.code >= kFirstInvalidCode && reply.code <= kLastInvalidCode) {
        dispatchEvent(NTF_BETINVALIDDIAOG_SHOW, reply.reason);
    } else {
        toastAt(300, reply.reason);
    }
}

// Any other cost shows with the next fetch of the bag.
void charge(int costId, int count) {
    switch (costId) {
        // The count is widened before it is negated, so the negation is done in 64 bits.
        case PropId::Beans: return model<UserModel>().addMyMoney(-std::int64_t{count});
        case PropId::Coins: return model<UserModel>().addMyCoin(-std::int64_t{count});
        case PropId::BeanTicket: return model<PropModel>().decreasePropNum(costId, count);
        default: return;
    }
}

}  // namespace

BetController::BetController() : Controller(NAME) {
    on(EVT_BET_CONFIG, &BetController::onConfigRequest);
    on(EVT_BET_RED_CHECK, &BetController::checkBetRed);
    on(EVT_BET_BET, &BetController::doBet);
    on(EVT_BET_AUTO, &BetController::doBet);
    on(EVT_BET_RECORD, &BetController::doGetBetRecord);
    // Sent by the board when its ring stops; false tells onBetAdd that the board is there to
    // announce the prize.
    on(EVT_BET_ADD, [this] { onBetAdd(false); });
}

void BetController::onConfigRequest(BET_GRADE grade) {
    if (!isOnline()) {
        dispatchEvent(NTF_FEEDBACK_DIALOG, LoginFeedback::NotLoggedIn);
    } else if (isTableScene() && m_configPending) {
        toast("数据请求中，请稍后！");
    } else {
        doGetBetConfig(grade);
    }
}

// The scene may change before the answer, so the request itself remembers what it has to undo.
void BetController::doGetBetConfig(BET_GRADE grade) {
    const bool atTable = isTableScene();
    if (atTable) {
        m_configPending = true;
    } else {
        showWaiting();
    }
    model<BetModel>().reset();
    app->web->doGetBetConfig(guarded([this, grade, atTable](const BetConfigResult& reply) {
        if (atTable) {
            m_configPending = false;
        } else {
            hideWaiting();
        }
        onGetBetCfgComplete(reply, grade);
    }));
}

void BetController::onGetBetCfgComplete(const BetConfigResult& reply, BET_GRADE grade) {
    // The callback in doGetBetConfig has already dealt with the waiting indicator, so it is left
    // alone here.
    if (!acceptReply(reply, {.toastSeconds = kBetReply.toastSeconds, .keepsWaiting = true})) return;
    model<BetModel>().updateData(reply.grades, reply.awards);
    model<BetModel>().setProbabilityUrl(reply.probabilityurl);
    dispatchEvent(NTF_BETLAYER_SHOW, grade);
}

void BetController::checkBetRed() {
    if (isOnline()) doSilentGetBetConfig();
}

// A spin may be running, so the model is not reset.
void BetController::doSilentGetBetConfig() {
    app->web->doGetBetConfig(guarded(&BetController::onSilentGetBetConfigComplete));
}

void BetController::onSilentGetBetConfigComplete(const BetConfigResult& reply) {
    // A failed silent fetch shows nothing and leaves a running timer as it was.
    if (reply.code != 0) return;
    model<BetModel>().updateData(reply.grades, reply.awards);
    dispatchEvent(NTF_CHECK_HALL_BET_RED);
    awaitFreeSpin();
}

void BetController::awaitFreeSpin() {
    // Dropping the old timer first leaves one at most, whether the call follows a fetch or a free
    // spin. With 0 seconds left none is set.
    unTick(&BetController::checkBetRed);
    const int seconds = model<BetModel>().getFreeBetLeftTime();
    if (seconds > 0) tick(&BetController::checkBetRed, static_cast<float>(seconds));
}

void BetController::doBet(BET_GRADE grade) {
    if (!isOnline()) return closeBoardOffline();
    // Set before the request goes out, so that the board refuses a change of grade or closing
    // while the answer is pending.
    model<BetModel>().setBetting(true);
    model<BetModel>().setBetGrade(grade);
    app->web->doBet(grade, guarded([this, grade](const BetResult& reply) { onBetComplete(reply, grade); }));
}

void BetController::onBetComplete(const BetResult& reply, BET_GRADE grade) {
    if (reply.code != 0) return reportFailedSpin(reply);

    auto& bet = model<BetModel>();
    // A board reopened during a spin can start another before the first prize is due.
    if (bet.getBetedItemSeq() != kNoBetSeq) {
        // Pays the first prize before its number is overwritten below. onBetAdd clears the betting
        // flag, which has to be set again for the spin just answered.
        onBetAdd(true);
        bet.setBetting(true);
    }
    // Started whether or not a board is there to turn its ring; onBetAdd removes it if the board
    // reports first.
    tickOnce(&BetController::checkBetAdd, kBetSpinSeconds);
    bet.updateLeftTime();
    dispatchEvent(NTF_CHECK_HALL_BET_RED);
    if (grade == BET_GRADE::Free) awaitFreeSpin();
    charge(reply.costid, reply.costnum);
    bet.setBetedItemSeq(reply.awards);
    // Sent last, so that the board draws balances and countdowns from models already charged and
    // updated.
    dispatchEvent(NTF_BETLAYER_UPDATEVIEW, BetOutcome{0, reply.awards});
}

// The first caller pays; a later one finds kNoBetSeq and returns early.
void BetController::onBetAdd(bool fromTimer) {
    auto& bet = model<BetModel>();
    unTick(&BetController::checkBetAdd);
    bet.setBetting(false);
    if (bet.getBetedItemSeq() == kNoBetSeq) return;

    const QYBETITEM prize = bet.getBetedItem();
    bet.setBetedItemSeq(kNoBetSeq);
    // Beans are added at once, while other prizes rely on the silent fetch requested next.
    if (prize.id == PropId::Beans) model<UserModel>().addMyMoney(prize.num);
    dispatchEvent(EVT_GET_PROPS_INFO, RequestMode::Silent);
    // A prize paid by the timer or behind a minimised board would go unseen, so its text is sent
    // out.
    if (fromTimer || bet.isHidden()) dispatchEvent(NTF_HIDDEN_BET, describePrize(prize.id, prize.num));
}

void BetController::doGetBetRecord() {
    if (!isOnline()) return closeBoardOffline();
    showWaiting();
    app->web->doGetBetRecord(guarded(&BetController::onGetBetRecordComplete));
}

void BetController::onGetBetRecordComplete(const BetRecordResult& reply) {
    if (!acceptReply(reply, kBetReply)) return;
    model<BetModel>().updateRecords(reply.record);
    dispatchEvent(NTF_BETHISTORY_SHOW);
}
