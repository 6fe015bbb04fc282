/*
 * Turns the invitation events into web requests, stores the replies in the models and then
 * announces them with NTF events. Each request passes through begin and its reply through
 * succeeded, so the waiting sign shown by the first is taken down by the second. The models are
 * updated before the event goes out, because the dialogs are filled from them.
 */
#include "Social/Invite/InvitedController.h"

#include "App/Model/UserModel.h"
#include "LocalStorage/Model/LocalStorageModel.h"
#include "Net/Web/WebManager.h"
#include "Shared/Events/InvitedEvents.h"
#include "Shop/Model/PropModel.h"
#include "Social/Model/InvitedModel.h"
#include "UI/Flow/Replies.h"
#include "Welfare/Rewards/GetAwardsAction.h"

namespace {

// The same text labels a request and its reply, so the two log lines can be matched.
constexpr auto kInfo = "获得邀请相关数据";
constexpr auto kReward = "获得红包奖励";
constexpr auto kVerify = "验证邀请码";
constexpr auto kActivation = "获取激活信息";

void begin(const char* request) {
    engine::log("RecommendController >>> %s", request);
    showWaiting();
}

// Hides the waiting sign before the reply is judged, so a refused reply does not leave it up. On
// false the caller must leave models and views alone.
bool succeeded(const char* request, const WebResult& reply) {
    engine::log("RecommendController >>> %s[code=%d]", request, reply.code);
    hideWaiting();
    return acceptReply(reply);
}

// Beans go to the player's money and to the programme's total, and return early so that they are
// not also counted as a prop. A ticket goes to both the programme's total and the prop stock;
// other props go to the stock alone.
void credit(const KAWARDPROPINFO& reward) {
    if (reward.id == PropId::Beans) {
        model<UserModel>().addMyMoney(reward.num);
        model<InvitedModel>().updateAwardMoney(reward.num);
        return;
    }
    if (reward.id == PropId::Ticket) model<InvitedModel>().updateAwardTicket(reward.num);
    model<PropModel>().increasePropNum(reward.id, reward.num);
}

}  // namespace

InvitedController::InvitedController() : Controller(NAME) {
    on(EVT_INVITED_INFO, &InvitedController::doGetInvitedInfo);
    on(EVT_INVITED_REWARD, &InvitedController::doGetInvitedReward);
    on(EVT_INVITED_VERIFY, &InvitedController::doVerify);
    on(EVT_INVITED_ACTIVATE, &InvitedController::doGetInvitedActivate);
}

void InvitedController::doGetInvitedInfo() {
    begin(kInfo);
    app->web->doGetInvitedInfo(guarded(&InvitedController::onGetInvitedInfoComplete));
}

void InvitedController::onGetInvitedInfoComplete(const InvitedInfoResult& reply) {
    if (!succeeded(kInfo, reply)) return;
    model<InvitedModel>().setInvitedInfo(reply.info);
    dispatchEvent(NTF_INVITED_INFO);

    // The prompt for a code follows the main dialog's event and needs three things: no games
    // played, a state that still allows a code, and the stored flag. Clearing the flag keeps the
    // prompt from coming back with the next reply.
    auto& storage = model<LocalStorageModel>();
    if (model<UserModel>().getMyGameInfo().games == 0 && reply.info.mayEnterCode() && storage.getInviteInput()) {
        dispatchEvent(NTF_INVITED_INPUT);
        storage.setInviteInput(false);
    }
}

void InvitedController::doGetInvitedReward() {
    begin(kReward);
    app->web->doGetInvitedReward(guarded(&InvitedController::onGetInvitedRewardComplete));
}

void InvitedController::onGetInvitedRewardComplete(const InvitedGetRewardResult& reply) {
    if (!succeeded(kReward, reply)) return;
    std::vector<QYPROPINFO> props;
    for (const KAWARDPROPINFO& reward : reply.rewards) {
        props.push_back({.id = reward.id, .num = reward.num});
        credit(reward);
    }
    // An empty reward list skips the popup, but the event still goes out so that an open main
    // dialog leaves its claim state.
    if (!props.empty()) showAwards(model<PropModel>().getPropCfgInfos(props));
    dispatchEvent(NTF_INVITED_REWARD);
}

void InvitedController::doVerify(std::uint64_t code) {
    begin(kVerify);
    app->web->doGetInvitedVerify(code, guarded(&InvitedController::onVerifyComplete));
}

void InvitedController::onVerifyComplete(const InvitedVerifyResult& reply) {
    if (!succeeded(kVerify, reply)) return;
    if (reply.money != 0) model<UserModel>().addMyMoney(reply.money);
    showAwards({{.id = PropId::Beans, .num = static_cast<int>(reply.money)}});
    dispatchEvent(NTF_INVITED_VERIFY);
}

void InvitedController::doGetInvitedActivate() {
    begin(kActivation);
    app->web->doGetInvitedActivate(guarded(&InvitedController::onGetInvitedActivateComplete));
}

void InvitedController::onGetInvitedActivateComplete(const InvitedActivateResult& reply) {
    if (!succeeded(kActivation, reply)) return;
    model<InvitedModel>().setActivateInfo(reply.info);
    dispatchEvent(NTF_INVITED_ACTIVATE);
}
