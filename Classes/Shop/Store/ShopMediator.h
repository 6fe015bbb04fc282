#pragma once

#include "App/Framework/Mediator.h"
#include "Engine/Core/Value.h"
#include "Shared/Records/ShopRecords.h"

class PropBuyDialog;
class PropUseDialog;
class PropUseTipDialog;
class ShopDialog;

// Opens and refreshes the shop, the dialogs of single props, and the offers to a player who lacks something.
class ShopMediator : public Mediator {
public:
    static constexpr auto NAME = "ShopMediator";

    ShopMediator();

private:
    void onShopShow(SHOP_TYPE tab);
    void onGetShopPropCfgEnd();
    void onMyInfoUpdate();
    void onFirstPurchaseStatus();
    void onPropBuyShow(int propId);
    void onPropUseShow(const PropUsePrompt& prompt);
    void onPropUseTipShow(int propId);
    void onCurrencyLackShow(const QYCURRENCYLACKDATA& lack);
    void onCurrencyLackBuy(const QYCURRENCYLACKDATA& lack);
    void onShowMoneyLack(engine::ValueMap amounts);

    ViewSlot<ShopDialog> m_shop;
    ViewSlot<PropBuyDialog> m_propBuy;
    ViewSlot<PropUseDialog> m_propUse;
    ViewSlot<PropUseTipDialog> m_propUseTip;
};
