/*
 * Turns events about the duel into requests, checks and further events. Joining clears the online
 * model's duel flag and sends the option event, which then fetches the terms; the reply stores
 * them and opens the entry dialog, whose button leads to the entry check. m_show and the horn
 * model's flag carry the reason for a request over to its reply, so both are set before the
 * request goes out.
 */
#include "Match/Duel/DuelMatchController.h"

#include "App/Framework/SceneStage.h"
#include "App/Util/NumberText.h"
#include "App/Util/PlatformFunction.h"
#include "Game/Model/GameModel.h"
#include "Game/Model/OnlineModel.h"
#include "Match/Model/DuelMatchModel.h"
#include "Net/Web/Results/CompetitionResults.h"
#include "Net/Web/WebManager.h"
#include "Shared/Events/DuelEvents.h"
#include "Shared/Events/HornEvents.h"
#include "Shared/Events/OnlineGameEvents.h"
#include "Shared/Events/ResultEvents.h"
#include "Shared/Events/ShopEvents.h"
#include "Social/Model/HornModel.h"
#include "UI/Flow/Replies.h"

DuelMatchController::DuelMatchController() : Controller(NAME) {
    on(EVT_GET_DUELMATCH_CONFIG, &DuelMatchController::doGetDuelMatchConfig);
    on(EVT_DUELMATCH_OPTION, &DuelMatchController::doDuelMatchOption);
    on(EVT_CHECK_DUELMATCH_ENTER, &DuelMatchController::checkDuelMatchEnter);
    on(EVT_DUELMATCH_CHALLENGE_WIN, &DuelMatchController::doDuelMatchChallengeWin);
    on(EVT_DUELMATCH_COUNT_END, &DuelMatchController::duelMatchCountEnd);
    on(EVT_JOIN_DUELMATCH, &DuelMatchController::joinDuelMatch);
}

void DuelMatchController::doGetDuelMatchConfig(RequestMode mode) {
    m_show = mode == RequestMode::Visible;
    if (m_show) showWaiting();
    app->web->doGetDuelMatchConfig(guarded(&DuelMatchController::onGetDuelMatchConfigComplete));
}

void DuelMatchController::onGetDuelMatchConfigComplete(const DuelMatchConfigResult& reply) {
    engine::log("DuelMatchController::doGetDuelMatchConfigComplete >>>[code=%d]", reply.code);
    // A failed reply to a silent request is dropped without a message.
    if (reply.code != 0 && !m_show) return;

    auto& horn = model<HornModel>();
    // Read and cleared together, so that the mark left by a horn link counts for one reply and not
    // for later ones.
    const bool isFromHorn = horn.getIsGetDuelConfig();
    horn.setIsGetDuelConfig(false);
    // Positive codes after a horn link are told through the horn's tip. This path returns before
    // acceptReply, so it takes down the waiting display itself.
    if (reply.code > 0 && isFromHorn) {
        hideWaiting();
        dispatchEvent(NTF_HORN_TIP, reply.reason);
        return;
    }
    if (!acceptReply(reply)) return;

    auto& duel = model<DuelMatchModel>();
    duel.setDuelMatchConfig(reply.config);
    if (!m_show) duel.checkHaveRed();
    dispatchEvent(NTF_UPDATE_DUELMATCH_RED);
    // The exchange clears the flag while reading it, so one visible request opens the dialog once.
    if (std::exchange(m_show, false)) dispatchEvent(NTF_DUELMATCH_ENTER_SHOW);
    dispatchEvent(NTF_DUELMATCH_SHOW_UPLIMIT);
}

void DuelMatchController::doDuelMatchOption() {
    countEvent("click_shengsiju");
    // With the flag set, the stored terms are checked at once and no dialog is shown first.
    if (model<OnlineModel>().getDuelMatch()) {
        dispatchEvent(EVT_CHECK_DUELMATCH_ENTER);
    } else {
        dispatchEvent(EVT_GET_DUELMATCH_CONFIG, RequestMode::Visible);
    }
}

void DuelMatchController::checkDuelMatchEnter() {
    auto& duel = model<DuelMatchModel>();
    const QYDUELMATCHCONFIG& config = duel.getDuelMatchConfig();
    // The time is checked before the money, so a player who comes outside the opening hours is not
    // sent to buy beans.
    if (!duel.checkInTime()) {
        toast(engine::format("活动未开启，请稍后再来，活动开启时间%s", config.time));
    } else if (!duel.hasEntryMoney()) {
        const std::string minimum = util::getCalculateMoney(config.room.money_min, UNIT_TYPE::Yi);
        dispatchEvent(NTF_CURRENCY_LACK_BUY, {.kind = CurrencyKind::Beans,
                                              .text = engine::format("生死局的准入条件为：%s豆", minimum),
                                              .goods = GoodsName::Beans5,
                                              .canChange = true,
                                              .includeSmallest = true});
    } else {
        // The play type and the join mark are set before the event goes out, so that its handlers
        // find them in place.
        model<OnlineModel>().setPlayType(config.playtype);
        duel.setOptionJoinDuelMatch(true);
        dispatchEvent(EVT_DUELMATCH_PLAY);
    }
}

void DuelMatchController::doDuelMatchChallengeWin() {
    if (model<GameModel>().getResultData().duel_relive) {
        dispatchEvent(NTF_DUELMATCH_LOCK_MENU, DUEL_MENU::Unlocked);
        dispatchEvent(NTF_DUELMATCH_MONEY_LACK, RELIVE_DIALOG::Show);
    } else {
        dispatchEvent(EVT_READY);
        dispatchEvent(NTF_REMOVE_RESULT_PURE);
    }
}

void DuelMatchController::duelMatchCountEnd() {
    auto& online = model<OnlineModel>();
    // Once the player is no longer in a game there is no table to give up. Otherwise the give-up
    // mark has to be set before the request to leave.
    if (!online.isGameJoined()) return;
    online.setGiveupTable(true);
    dispatchEvent(EVT_LEAVE);
}

void DuelMatchController::joinDuelMatch(DUEL_ENTRY entry) {
    auto& online = model<OnlineModel>();
    if (entry == DUEL_ENTRY::HornLink) {
        // Only a horn link is refused during a game; the other entries skip this check.
        if (currentScene() == SCENE::CompetitionGame || online.isGameJoined()) {
            dispatchEvent(NTF_HORN_TIP, std::string("请离开房间后再加入吧"));
            return;
        }
        model<HornModel>().setIsGetDuelConfig(true);
    }
    online.setDuelMatch(false);
    dispatchEvent(EVT_DUELMATCH_OPTION);
}
