/*
 * Carries the shop's web requests and turns their replies into model changes and notifications. A
 * config request comes in visible or silent, and that mode travels with it to the reply, where it
 * decides on the waiting sign and on what is announced. A purchase updates the coin balance and
 * the bag first, then shows the awards. The props of the last accepted purchase are kept in a
 * member, because the award display is handed a notification that leads back here to offer a
 * clearing card.
 */
#include "Shop/Store/ShopController.h"

#include "App/Config/Props.h"
#include "App/Framework/View.h"
#include "App/Model/UserModel.h"
#include "Net/Web/Results/ShopResults.h"
#include "Net/Web/WebManager.h"
#include "Shared/Events/AccountEvents.h"
#include "Shared/Events/PropEvents.h"
#include "Shared/Events/ShopEvents.h"
#include "Shop/Model/PropModel.h"
#include "Shop/Model/ShopModel.h"
#include "UI/Flow/Replies.h"
#include "UI/Flow/TableScene.h"
#include "Welfare/Rewards/GetAwardsAction.h"

namespace {

// Counted props and tickets grow by the amount just bought, while a timed prop takes over the
// remaining time the reply gives. A prop of another type leaves the bag as it was.
void putInBag(const QYPROPINFO& prop) {
    auto& bag = model<PropModel>();
    switch (prop.type) {
        case PropType::Counted:
        case PropType::Ticket: return bag.increasePropNum(prop.id, prop.addNum, prop.type);
        case PropType::Timed: return bag.syncPropTimeLeft(prop.id, prop.timeLeft);
        default: return;
    }
}

// The reply's `num` is what the player now holds, and it does not count a timed prop at all.
std::vector<QYPROPINFO> asBought(std::vector<QYPROPINFO> props, int countOrdered) {
    for (QYPROPINFO& prop : props) prop.num = prop.type == PropType::Timed ? countOrdered : prop.addNum;
    return model<PropModel>().getPropCfgInfos(std::move(props));
}

// A single timed prop bought at a table gets its own toast, which says that its time is now
// running; other purchases are reported as placed in the bag.
void announcePurchase(const std::vector<QYPROPINFO>& props) {
    if (isTableScene() && props.size() == 1 && props.front().type == PropType::Timed) {
        return toast(engine::format("%s购买成功，现在开始计时", config::getPropName(props.front().id)));
    }
    const Vec2 middle = WindowUtil::sizeDevice.center();
    promptText(runningScene(), middle.y - 150 * WindowUtil::scaleFit, "购买道具成功，已放置到背包中", kToastSeconds,
               middle.x);
}

}  // namespace

ShopController::ShopController() : Controller(NAME) {
    on(EVT_GET_SHOPCONFIG, &ShopController::doGetShopConfig);
    on(EVT_PROP_BUY, &ShopController::doPropBuy);
    on(NTF_PROP_USE_TIP, &ShopController::doShowIsUseProp);
}

void ShopController::doGetShopConfig(const ShopConfigRequest& request) {
    const auto mode = request.silent ? RequestMode::Silent : RequestMode::Visible;
    if (mode == RequestMode::Visible) showWaiting();
    app->web->doGetShopConfig(
        request.config, guarded([this, mode](const ShopConfigResult& reply) { doGetShopConfigComplete(reply, mode); }));
}

// The tab that waits to be opened belongs to a visible request; a silent one leaves it alone.
void ShopController::doGetShopConfigComplete(const ShopConfigResult& reply, RequestMode mode) {
    engine::log("ShopController::doGetShopConfigComplete >>> %d", reply.code);
    auto& shop = model<ShopModel>();
    const bool isVisible = mode == RequestMode::Visible;
    if (isVisible) hideWaiting();
    if (!acceptReply(reply, {.mode = mode})) {
        // Forgets the tab that was waiting, so that a later successful load does not suddenly open
        // the shop.
        if (isVisible) shop.setShowShopType(SHOP_TYPE::None);
        return;
    }
    // The model is filled before the notification goes out, because ShopMediator answers it by
    // opening the shop, which first asks the model for this config.
    shop.setShopType(reply.type);
    shop.setShopInfo(reply.content);
    if (isVisible) dispatchEvent(NTF_GET_SHOPPROPCFG_END);
}

void ShopController::doPropBuy(const PropPurchase& purchase) {
    showWaiting();
    // The ordered count is captured here for the reply handler, which needs it to show how many of
    // a timed prop were bought.
    app->web->doPropBuy(
        purchase.productId, purchase.num,
        guarded([this, count = purchase.num](const PropBuyResult& reply) { doPropBuyComplete(reply, count); }));
}

void ShopController::doPropBuyComplete(const PropBuyResult& reply, int count) {
    engine::log("ShopController::doPropBuyComplete >>> %d", reply.code);
    if (acceptReply(reply)) {
        // The reply carries the new balance, not a difference; a negative one, say -1, is stored
        // as 0.
        model<UserModel>().updateMyCoin(std::max<std::int64_t>(reply.totalcoin, 0));
        for (const QYPROPINFO& prop : reply.props) putInBag(prop);
        // Must be set before the awards are shown, since the notification passed to them ends in
        // doShowIsUseProp, which reads this list.
        m_boughtProps = reply.props;
        showAwards(asBought(reply.props, count), "", 0, NTF_PROP_USE_TIP);
        announcePurchase(reply.props);
        dispatchEvent(NTF_BUY_PROP_REMOVE);
    } else if (reply.code > 0) {
        // The server answered with a refusal: the purchase dialog closes and the user's data is
        // fetched anew.
        dispatchEvent(NTF_BUY_PROP_REMOVE);
        dispatchEvent(EVT_GET_USERINFO, model<UserModel>().getMyUserId());
    } else {
        // Without its answer the purchase may still have been made: the shop shows what the server says is left.
        dispatchEvent(EVT_GET_USERINFO, model<UserModel>().getMyUserId());
        dispatchEvent(EVT_GET_PROPS_INFO, RequestMode::Silent);
    }
}

void ShopController::doShowIsUseProp() {
    const QYGAMEINFO record = model<UserModel>().getMyGameInfo();
    for (const QYPROPINFO& prop : m_boughtProps) {
        if (prop.id != PropId::ScoreEraser && prop.id != PropId::EscapeEraser) continue;
        // A ScoreEraser is offered only against a negative score and an EscapeEraser only against
        // recorded escapes: at score -300 the first applies, at 0 it does not.
        const bool applies = prop.id == PropId::ScoreEraser ? record.score < 0 : record.escapes > 0;
        if (!applies) return;
        dispatchEvent(NTF_PROP_USE_TIP_SHOW, prop.id);
    }
}
