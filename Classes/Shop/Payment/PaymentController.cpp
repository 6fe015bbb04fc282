/*
 * Connects payment events to Payment, the web requests and the shop model. After a delivery it
 * refreshes the balances and, while a first-purchase chance is open, checks a little later whether
 * the gift was granted. Offers take the path from request to reply to model, and then an event
 * tells the interface to show them. The model must be filled before that event, because the event
 * does not carry the offer's contents.
 */
#include "Shop/Payment/PaymentController.h"

#include "App/Model/ShopLookups.h"
#include "App/Model/UserModel.h"
#include "App/Util/MusicUtil.h"
#include "App/Util/PlatformFunction.h"
#include "Net/Web/Results/PaymentResults.h"
#include "Net/Web/WebManager.h"
#include "Shared/Events/AccountEvents.h"
#include "Shared/Events/PaymentEvents.h"
#include "Shop/Model/PropModel.h"
#include "Shop/Model/ShopModel.h"
#include "Shop/Payment/Payment.h"
#include "UI/Flow/Replies.h"
#include "UI/Flow/Rewards.h"
#include "Welfare/Rewards/GetAwardsAction.h"

namespace {

constexpr float kFirstPurchaseCheckDelay = 3;

// With a rate, the gift of beans is a multiple of the pack's own and comes last.
std::vector<QYPROPINFO> giftsOf(const FirstPurchaseInfoResult& reply, GoodsName goods) {
    auto gifts = reply.rewards;
    // Without a rate the server's list is used as it stands, beans included.
    if (reply.dourate == 0) return gifts;
    // Any beans in the reply are dropped, so that the computed amount is not listed beside them.
    std::erase_if(gifts, [](const QYPROPINFO& gift) { return gift.id == PropId::Beans; });
    // Multiplied in 64 bits and then limited to the int range: 60000 beans at rate 3 give 180000,
    // while 1500000000 at rate 2 would not fit an int and becomes 2147483647.
    const auto beans = std::int64_t{config::getShopItemInfo(goods).amount} * reply.dourate;
    gifts.push_back({.id = PropId::Beans, .num = static_cast<int>(std::clamp<std::int64_t>(beans, 0, INT32_MAX))});
    return gifts;
}

}  // namespace

PaymentController::PaymentController() : Controller(NAME) {
    on(NTF_DELIVER_SUCCESS, &PaymentController::onDeliverSuccess);
    on(EVT_CHECK_DELIVER, [] { Payment::getInstance()->check(); });
    on(EVT_GET_FIRSTPURCHASE_INFO, &PaymentController::doGetFirstPurchaseInfo);
    on(EVT_CHECK_FIRST_PURCHASE, &PaymentController::checkFirstPurchase);
    on(EVT_GET_BROKEN_FIRSTPURCHASE, &PaymentController::doGetBrokenFirstPurchaseInfo);
    on(EVT_PAY_IMMEDIATE, &PaymentController::onPayImmediate);
    on(EVT_PAY, [](GoodsName goods) { Payment::getInstance()->pay(goods); });
}

// A delivery may be announced more than once, so the balances are fetched and never added to.
void PaymentController::onDeliverSuccess() {
    toast("您的充值已经到账，感谢购买。");
    util::MusicUtil::PlayEffectMusic("music/sfx_get_money.mp3");
    const UserId me = model<UserModel>().getMyUserId();
    dispatchEvent(EVT_GET_GAMEINFO, me);
    dispatchEvent(EVT_GET_USERINFO, me);
    // Players without an open chance need no check, since there is no gift to wait for.
    if (model<ShopModel>().hasFirstPurchaseChance()) {
        tickOnce(&PaymentController::checkFirstPurchase, kFirstPurchaseCheckDelay);
    }
}

void PaymentController::onPayImmediate(const engine::ValueMap& data) {
    const auto goods = data.find(kGoodsNameKey);
    // Data without a goods name is ignored. The real-name check is not repeated here, as this
    // event is what continues a purchase after it.
    if (goods != data.end()) Payment::getInstance()->payImmediate(GoodsName{goods->second.asInt()});
}

void PaymentController::checkFirstPurchase() {
    app->web->doCheckFirstPurchase(guarded(&PaymentController::checkFirstPurchaseComplete));
}

void PaymentController::checkFirstPurchaseComplete(const CheckFirstPurchaseResult& reply) {
    engine::log("PaymentController::checkFirstPurchaseComplete >>> %d", reply.code);
    // A failed check leaves the stored status alone, so a chance that was open stays open for a
    // later delivery.
    if (reply.code != 0) return;
    // The gift is credited when the status turns to granted: a repeated reply, or a second check that overlapped
    // the first, must not add the beans again.
    const bool granted = model<ShopModel>().hasFirstPurchaseReward();
    model<ShopModel>().setFirstPurchaseStatus(reply.status);
    if (!granted && model<ShopModel>().hasFirstPurchaseReward()) {
        creditRewards(reply.rewards);
        // The grants are completed with names and descriptions for display only; the crediting
        // above uses the reply's own list.
        showAwards(model<PropModel>().getPropCfgInfos(reply.rewards), "购买首充礼包成功", 1);
        dispatchEvent(NTF_REMOVE_FREECHARGE);
    }
    // This reply has already answered the question, so a delayed check that is still pending is
    // dropped.
    unTick(&PaymentController::checkFirstPurchase);
}

void PaymentController::doGetFirstPurchaseInfo() {
    countEvent("click_firstcharge");
    // Once fetched, the regular offer is shown from the model with no further request. The click
    // is counted either way.
    if (model<ShopModel>().getGetPurchaseInfo()) {
        return dispatchEvent(NTF_FIRST_PURCHASE_SHOW, FirstPurchaseOffer::Regular);
    }
    showWaiting();
    app->web->doGetFirstPurchaseInfo(guarded(&PaymentController::doGetFirstPurchaseInfoComplete));
}

void PaymentController::doGetFirstPurchaseInfoComplete(const FirstPurchaseInfoResult& reply) {
    engine::log("PaymentController::doGetFirstPurchaseInfoComplete >>> %d", reply.code);
    if (!acceptReply(reply)) return;
    const GoodsName goods = config::getFirstPurchaseConfig().goods;
    // Set only after an accepted reply, so a failed fetch is tried again the next time the player
    // asks.
    model<ShopModel>().setGetPurchaseInfo(true);
    model<ShopModel>().setFirstPurchaseInfo({goods, giftsOf(reply, goods), static_cast<float>(reply.value)});
    dispatchEvent(NTF_FIRST_PURCHASE_SHOW, FirstPurchaseOffer::Regular);
}

// Unlike the regular offer, this one is requested every time, and its reply replaces the stored
// one.
void PaymentController::doGetBrokenFirstPurchaseInfo() {
    showWaiting();
    app->web->doGetBrokenFirstPurchaseInfo(guarded(&PaymentController::onBrokenFirstPurchaseInfoComplete));
}

void PaymentController::onBrokenFirstPurchaseInfoComplete(const BrokenFirstPurchaseInfoResult& reply) {
    engine::log("PaymentController::onBrokenFirstPurchaseInfoComplete >>> %d", reply.code);
    if (!acceptReply(reply)) return;
    // The goods come from the local configuration; the rewards, value and time interval come from
    // the reply.
    model<ShopModel>().setBrokenFirstPurchaseInfo(
        {config::getBrokenFirstPurchaseConfig().goods, reply.rewards, reply.value, reply.timeinterval});
    dispatchEvent(NTF_FREECHARGE_SHOW);
}
