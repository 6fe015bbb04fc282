/*
 * Runs the requests for free beans and share rewards, and turns the replies into model updates,
 * awards and notifications. Events start a request, and its matching Complete method handles the
 * reply. The list of offers is stored in FreeMoneyModel before it is shown, because other code
 * reads it back from there. Reviews and daily shares both end in grantBeans, while a shared result
 * has a path of its own, guarded by a flag in the model.
 */
#include "Shop/FreeMoney/FreeMoneyController.h"

#include "App/Model/UserModel.h"
#include "Net/Web/Results/FreeMoneyResults.h"
#include "Net/Web/WebManager.h"
#include "Shared/Events/FreeMoneyEvents.h"
#include "Shop/Model/FreeMoneyModel.h"
#include "Shop/Model/PropModel.h"
#include "UI/Flow/Replies.h"
#include "UI/Flow/Rewards.h"
#include "Welfare/Rewards/GetAwardsAction.h"

namespace {

// The wait between EVT_COMMENT, which is sent as the store page opens, and the claim for the
// reward.
constexpr float kTimeToReview = 3;
constexpr auto kShareThanks = "分享成功，感谢您的支持！";
constexpr auto kShareFailed = "哎呀，分享失败了，请您重新分享吧";

void grantBeans(const MoneyResult& reply, const std::string& title) {
    // A refused reply or a sum of 0 changes nothing: no beans are added and the dialog stays open.
    if (!acceptReply(reply, {.keepsWaiting = true}) || reply.money == 0) return;
    model<UserModel>().addMyMoney(reply.money);
    showAwards({{.id = PropId::Beans, .num = static_cast<int>(reply.money)}}, title, 0);
    dispatchEvent(NTF_HIDE_FREEMONEY);
}

}  // namespace

FreeMoneyController::FreeMoneyController() : Controller(NAME) {
    on(EVT_GET_FREEMONEY, &FreeMoneyController::doGetFreeMoneyInfo);
    on(EVT_COMMENT, [this] { tickOnce(&FreeMoneyController::doComment, kTimeToReview); });
    on(EVT_SHARE_AWARD, [this](bool shared) { shared ? doShare() : toast(kShareFailed); });
    on(EVT_RESULT_SHARE_REWARD, [this](bool shared) { shared ? doShareReward() : toast(kShareFailed); });
    on(EVT_CHECK_SHARE_REWARD, &FreeMoneyController::doCheckShareReward);
    // This event only shows a message and claims nothing; it serves a daily share whose reward is
    // already done.
    on(NTF_SHARE_RESULT, [](bool shared) { toast(shared ? kShareThanks : kShareFailed); });
}

void FreeMoneyController::doGetFreeMoneyInfo() {
    showWaiting();
    app->web->doGetFreeMoneyInfo(guarded(&FreeMoneyController::doGetFreeMoneyInfoComplete));
}

void FreeMoneyController::doGetFreeMoneyInfoComplete(const FreeMoneyInfoResult& reply) {
    engine::log("FreeMoneyController::doGetFreeMoneyInfoComplete >>> %d", reply.code);
    if (!acceptReply(reply)) return;
    model<FreeMoneyModel>().setFreeMoneyInfo(reply.offers);
    // An empty list is still stored, but opens no dialog.
    if (!reply.offers.empty()) dispatchEvent(NTF_SHOW_FREEMONEY, reply.offers);
}

void FreeMoneyController::doComment() {
    app->web->doGetComment(guarded(&FreeMoneyController::doCommentComplete));
}

void FreeMoneyController::doCommentComplete(const MoneyResult& reply) {
    engine::log("FreeMoneyController::doCommentComplete >>> %d", reply.code);
    grantBeans(reply, "");
}

void FreeMoneyController::doShare() {
    app->web->doGetShare(guarded(&FreeMoneyController::doShareComplete));
}

void FreeMoneyController::doShareComplete(const MoneyResult& reply) {
    engine::log("FreeMoneyController::doShareComplete >>> %d", reply.code);
    grantBeans(reply, "分享成功");
}

void FreeMoneyController::doCheckShareReward() {
    app->web->doCheckShareReward(guarded(&FreeMoneyController::onCheckShareRewardComplete));
}

void FreeMoneyController::onCheckShareRewardComplete(const CheckShareRewardResult& reply) {
    engine::log("FreeMoneyController::onCheckShareRewardComplete >>> %d", reply.code);
    // A failed check is passed over without a message and leaves the model as it was.
    if (reply.code != 0) return;
    // With 0 of 1 times used the reward is available; with 1 of 1 it is used up.
    const bool isAvailable = reply.times < reply.totaltimes;
    model<FreeMoneyModel>().setHaveShareReward(isAvailable);
    model<FreeMoneyModel>().setShareRewardPropIds(reply.rewardlist);
    dispatchEvent(NTF_CHECK_SHARE_REWARD, isAvailable ? ShareRewardState::Available : ShareRewardState::UsedUp);
}

void FreeMoneyController::doShareReward() {
    if (!model<FreeMoneyModel>().getCanShareReward()) return toast(kShareThanks);
    // Cleared before the request goes out, so a second share during the wait gets only the thanks
    // above. A failed reply does not set it again here.
    model<FreeMoneyModel>().setCanShareReward(false);
    app->web->doShareReward(guarded(&FreeMoneyController::onShareRewardComplete));
}

void FreeMoneyController::onShareRewardComplete(const ShareRewardResult& reply) {
    engine::log("FreeMoneyController::onShareRewardComplete >>> %d", reply.code);
    if (reply.code != 0) return toast("分享失败");
    model<FreeMoneyModel>().setResultShareRewards(reply.rewards);
    creditRewards(reply.rewards);
    if (!reply.rewards.empty()) {
        showAwards(model<PropModel>().getPropCfgInfos(reply.rewards), "分享成功，恭喜获得", 1);
    }
    // Sent for an empty list of rewards too, since the claim itself was accepted.
    dispatchEvent(NTF_CHECK_SHARE_REWARD, ShareRewardState::UsedUp);
}
