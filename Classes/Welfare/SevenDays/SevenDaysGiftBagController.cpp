/*
 * Turns three events into web requests for the seven-day gift bag and passes on the replies. A
 * good reply is written to SevenDaysGiftBagModel before NTF_SEVEN_DAYS_GIFTS_INFO goes out, since
 * the mediator fills the dialog from the model and not from the reply. The full fetch also steers
 * the pop queue. A claim credits its gift as well, while the quiet check just renews the model and
 * announces it.
 */
#include "Welfare/SevenDays/SevenDaysGiftBagController.h"

#include "App/Model/UserModel.h"
#include "Net/Web/Results/WelfareResults.h"
#include "Net/Web/WebManager.h"
#include "Shared/Events/PopQueueEvents.h"
#include "Shared/Events/SevenDaysEvents.h"
#include "Shop/Model/PropModel.h"
#include "UI/Flow/Replies.h"
#include "Welfare/Model/SevenDaysGiftBagModel.h"
#include "Welfare/Rewards/GetAwardsAction.h"

namespace {

constexpr int kNoGiftBag = 1581;

void store(const QYSEVENDAYSGIFTBAGINFO& info) {
    model<SevenDaysGiftBagModel>().setSevenDaysGiftInfo(info);
    dispatchEvent(NTF_CHECK_SEVEN_DAYS_GIFTS);
}

void credit(const QYSEVENDAYSGIFTCELL& gift) {
    // Beans are the player's money and go to UserModel; other props are counted in PropModel. Both
    // calls add to the present amount, so a reward reply must be credited once.
    if (gift.propid == PropId::Beans) {
        model<UserModel>().addMyMoney(gift.propnum);
    } else {
        model<PropModel>().increasePropNum(gift.propid, gift.propnum);
    }
}

}  // namespace

SevenDaysGiftBagController::SevenDaysGiftBagController() : Controller(NAME) {
    on(EVT_SEVEN_DAYS_GIFTS_INFO, &SevenDaysGiftBagController::doSevenDaysGiftBagInfo);
    on(EVT_SEVEN_DAYS_GIFTS_REWARD, &SevenDaysGiftBagController::doSevenDaysGiftBagReward);
    on(EVT_CHECK_SEVEN_DAYS_GIFTS, &SevenDaysGiftBagController::doCheckSevenDaysGiftInfo);
}

void SevenDaysGiftBagController::doSevenDaysGiftBagInfo(RequestMode mode) {
    engine::log("SevenDaysGiftBagController::doSevenDaysGiftBagInfo");
    if (mode == RequestMode::Visible) showWaiting();
    app->web->doSevenDaysGiftBagInfo(guarded(
        [this, mode](const SevenDaysGiftBagInfoResult& reply) { onSevenDaysGiftBagInfoComplete(reply, mode); }));
}

// A failure is reported whoever asked. The start-up request shows no waiting indicator, so it must not take down
// another request's.
void SevenDaysGiftBagController::onSevenDaysGiftBagInfoComplete(const SevenDaysGiftBagInfoResult& reply,
                                                                RequestMode mode) {
    engine::log("SevenDaysGiftBagController::onSevenDaysGiftBagInfoComplete code=%d", reply.code);
    const bool showedWaiting = mode == RequestMode::Visible;
    if (showedWaiting) hideWaiting();
    dispatchEvent(NTF_UNLOAD_POP_QUEUE);
    // Handled ahead of acceptReply, because having no gift bag is an expected answer here: the
    // stored bag is reset and the pop queue gets a check, where other failures clear it.
    if (reply.code == kNoGiftBag) {
        dispatchEvent(NTF_CHECK_POP_QUEUE);
        return model<SevenDaysGiftBagModel>().reset();
    }
    if (!acceptReply(reply, {.showedWaiting = showedWaiting})) return dispatchEvent(NTF_CLEAR_POP_QUEUE);

    store(reply.info);
    // A silent fetch opens the dialog while the status is still below Claimed, so a gift already
    // taken does not bring it up unasked. A visible fetch shows it whatever the status.
    const bool showsDialog = mode == RequestMode::Visible || reply.info.status < SevenDaysStatus::Claimed;
    if (showsDialog) dispatchEvent(NTF_SEVEN_DAYS_GIFTS_INFO);
    // An open dialog sends NTF_CHECK_POP_QUEUE itself when it is left, so the check goes out from
    // here just when no dialog is shown. For a new player the queue is cleared in both cases.
    if (model<UserModel>().getNewPlayer()) {
        dispatchEvent(NTF_CLEAR_POP_QUEUE);
    } else if (!showsDialog) {
        dispatchEvent(NTF_CHECK_POP_QUEUE);
    }
}

void SevenDaysGiftBagController::doSevenDaysGiftBagReward() {
    engine::log("SevenDaysGiftBagController::doSevenDaysGiftBagReward()");
    showWaiting();
    app->web->doSevenDaysGiftBagReward(guarded(&SevenDaysGiftBagController::onSevenDaysGiftBagRewardComplete));
}

void SevenDaysGiftBagController::onSevenDaysGiftBagRewardComplete(const SevenDaysGiftBagRewardResult& reply) {
    engine::log("SevenDaysGiftBagController::onSevenDaysGiftBagRewardComplete code=%d", reply.code);
    hideWaiting();
    if (!acceptReply(reply)) return;
    store(reply.info);

    const QYSEVENDAYSGIFTCELL& gift = reply.giftreward;
    // A propid of 0 means that the reply grants no gift. Nothing is credited or displayed then,
    // but the dialog is still refreshed from the info stored above.
    const bool hasGift = gift.propid != 0;
    if (hasGift) credit(gift);
    dispatchEvent(NTF_SEVEN_DAYS_GIFTS_INFO);
    if (hasGift) showAwards(model<PropModel>().getPropCfgInfos({{.id = gift.propid, .num = gift.propnum}}));
}

void SevenDaysGiftBagController::doCheckSevenDaysGiftInfo() {
    engine::log("SevenDaysGiftBagController::doCheckSevenDaysGiftInfo");
    app->web->doSevenDaysGiftBagInfo(guarded(&SevenDaysGiftBagController::onCheckSevenDaysGiftInfoComplete));
}

void SevenDaysGiftBagController::onCheckSevenDaysGiftInfoComplete(const SevenDaysGiftBagInfoResult& reply) {
    engine::log("SevenDaysGiftBagController::onCheckSevenDaysGiftInfoComplete code=%d", reply.code);
    // Does without acceptReply: after a failed check the model keeps what it had and nothing is
    // announced.
    if (reply.code == 0) store(reply.info);
}
