/*
 * Listens for the shop's notifications and opens, refreshes or removes the matching dialogs. The
 * shop, the prop purchase and the two prop-use dialogs live in slots, so later notifications can
 * find them; the currency-lack dialogs are added to the view without one. Opening the shop may
 * take two passes: without a props config the wanted tab is stored in ShopModel and a request
 * sent, and the end of that request opens the shop at the stored tab.
 */
#include "Shop/Store/ShopMediator.h"

#include "App/Model/ShopLookups.h"
#include "App/Model/UserModel.h"
#include "App/Util/NumberText.h"
#include "Shared/Events/PaymentEvents.h"
#include "Shared/Events/ShopEvents.h"
#include "Shared/Events/UserEvents.h"
#include "Shop/Model/PropModel.h"
#include "Shop/Model/ShopModel.h"
#include "Shop/Props/PropBuyDialog.h"
#include "Shop/Props/PropUseDialogs.h"
#include "Shop/Store/CurrencyLackDialogs.h"
#include "Shop/Store/ShopDialog.h"
#include "UI/Flow/TableScene.h"

ShopMediator::ShopMediator() : Mediator(NAME) {
    on(NTF_SHOP_SHOW, &ShopMediator::onShopShow);
    on(NTF_MY_INFO_UPDATE, &ShopMediator::onMyInfoUpdate);
    on(NTF_SHOP_REMOVE, [this] { m_shop.remove(); });
    on(NTF_BUY_PROP, &ShopMediator::onPropBuyShow);
    on(NTF_CURRENCY_LACK_SHOW, &ShopMediator::onCurrencyLackShow);
    on(NTF_BUY_PROP_REMOVE, [this] { m_propBuy.remove(); });
    on(NTF_FIRST_PURCHASE_STATUS, &ShopMediator::onFirstPurchaseStatus);
    on(NTF_CURRENCY_LACK_BUY, &ShopMediator::onCurrencyLackBuy);
    on(NTF_PROP_USE_SHOW, &ShopMediator::onPropUseShow);
    on(NTF_PROP_USE_REMOVE, [this] { m_propUse.remove(); });
    on(NTF_PROP_USE_TIP_SHOW, &ShopMediator::onPropUseTipShow);
    on(NTF_PROP_USE_TIP_REMOVE, [this] { m_propUseTip.remove(); });
    on(NTF_MONEY_LACK, &ShopMediator::onShowMoneyLack);
    on(NTF_GET_SHOPPROPCFG_END, &ShopMediator::onGetShopPropCfgEnd);
}

void ShopMediator::onShopShow(SHOP_TYPE tab) {
    if (!model<ShopModel>().hasPropsCfg()) {
        model<ShopModel>().setShowShopType(tab);
        // Not silent, because only a visible request sends the notification that brings the stored
        // tab back here.
        return dispatchEvent(EVT_GET_SHOPCONFIG, {.silent = false});
    }
    if (m_shop) {
        // A shop already open only changes its tab.
        m_shop->update(tab);
    } else {
        m_shop.show(LAYER::Dialogs, make<ShopDialog>(tab));
    }
    // A new ShopDialog starts with the first-purchase button hidden, so its state is applied after
    // the dialog is in its slot.
    onFirstPurchaseStatus();
}

void ShopMediator::onGetShopPropCfgEnd() {
    const SHOP_TYPE tab = model<ShopModel>().getShowShopType();
    // No tab is waiting, so the config was loaded without a wish to open the shop.
    if (tab == SHOP_TYPE::None) return;
    // Cleared before onShopShow, which may store a tab again; clearing afterwards would wipe that
    // one.
    model<ShopModel>().setShowShopType(SHOP_TYPE::None);
    onShopShow(tab);
}

void ShopMediator::onMyInfoUpdate() {
    const QYDISPLAYEDINFO me = model<UserModel>().getMyDisplayedInfo();
    // Either dialog may be absent, so each slot is tested before use.
    if (m_shop) m_shop->updateMyInfo(me);
    if (m_propBuy) m_propBuy->updateCoin(me.coin);
}

void ShopMediator::onFirstPurchaseStatus() {
    if (m_shop) m_shop->updateFirstPurchase(model<ShopModel>().hasFirstPurchaseChance());
}

void ShopMediator::onPropBuyShow(int propId) {
    // The old dialog goes first, even when the lookup below finds nothing to put in its place.
    m_propBuy.remove();
    const QYSHOPITEMINFO item = model<ShopModel>().getShopPropsById(propId);
    // The packs, which cost real money, are found under prop 0.
    if (item.id.empty() || item.buypropid == 0) return;
    m_propBuy.show(LAYER::Dialogs, make<PropBuyDialog>(item, model<PropModel>().getPropInfo(propId), isTableScene()));
    // The dialog is given the balance at once; later changes reach it through onMyInfoUpdate.
    m_propBuy->updateCoin(model<UserModel>().getMyUserInfo().coin);
}

void ShopMediator::onPropUseShow(const PropUsePrompt& prompt) {
    m_propUse.show(LAYER::Dialogs, make<PropUseDialog>(prompt));
}

void ShopMediator::onPropUseTipShow(int propId) {
    m_propUseTip.show(LAYER::Dialogs, make<PropUseTipDialog>(propId));
}

void ShopMediator::onCurrencyLackShow(const QYCURRENCYLACKDATA& lack) {
    appView->addTo(LAYER::Dialogs, make<CurrencyLackDialog>(lack));
}

void ShopMediator::onCurrencyLackBuy(const QYCURRENCYLACKDATA& lack) {
    appView->addTo(LAYER::Dialogs, make<CurrencyLackBuyDialog>(lack, model<ShopModel>().hasFirstPurchaseChance()));
}

void ShopMediator::onShowMoneyLack(engine::ValueMap amounts) {
    const Money needed = amounts["minmoney"].asUint64();
    const Money held = amounts["money"].asUint64();
    // Comes back to this mediator and opens the quick purchase. The text names the full amount
    // needed, while the pack is chosen by the difference: with 5000 needed and 3200 held, by 1800.
    // Subtracting the smaller from the larger keeps the difference from falling below zero.
    dispatchEvent(NTF_CURRENCY_LACK_BUY,
                  {.kind = CurrencyKind::Beans,
                   .text = engine::format("您需要拥有%s豆才可进入该房间", util::getCalculateMoney(needed)),
                   .goods = config::getGoodsNameByExtraMoney(std::max(needed, held) - std::min(needed, held)),
                   .canChange = true,
                   .includeSmallest = true});
}
