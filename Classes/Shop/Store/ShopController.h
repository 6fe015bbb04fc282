#pragma once

#include "App/Framework/Controller.h"
#include "Net/Web/WebCallback.h"
#include "Shared/Records/RequestMode.h"
#include "Shared/Records/ShopRecords.h"

// Fetches what the shop sells, buys props for coins, and offers to use a clearing card that has just been bought.
class ShopController : public Controller {
public:
    static constexpr auto NAME = "ShopController";

    ShopController();

private:
    void doGetShopConfig(const ShopConfigRequest& request);
    void doGetShopConfigComplete(const ShopConfigResult& reply, RequestMode mode);
    void doPropBuy(const PropPurchase& purchase);
    void doPropBuyComplete(const PropBuyResult& reply, int count);
    void doShowIsUseProp();

    std::vector<QYPROPINFO> m_boughtProps;
};
