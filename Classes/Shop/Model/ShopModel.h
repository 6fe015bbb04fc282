#pragma once

#include "App/Framework/Model.h"
#include "Shared/Records/ShopRecords.h"

#include <string>
#include <utility>
#include <vector>

// What the shop sells, once its configuration has arrived, and the state of the first-purchase offers.
class ShopModel : public Model {
public:
    static constexpr auto NAME = "ShopModel";

    void reset() override { m_state = {}; }

    int getShopType() const { return m_state.shopType; }
    void setShopType(int shopType) { m_state.shopType = shopType; }

    // Takes the server's items and adds the compiled-in bean and coin packs behind them.
    void setShopInfo(QYSHOPCONFIG serverItems);
    std::vector<QYSHOPITEMINFO> getShopInfo() const { return m_state.items; }
    std::vector<QYSHOPITEMINFO> getShopInfo(SHOP_TYPE tab) const;
    bool hasPropsCfg() const { return !m_state.items.empty(); }

    // Both give an item with an empty id when the shop sells no such thing.
    QYSHOPITEMINFO getShopPropsById(int propId) const;
    QYSHOPITEMINFO getShopPropsBySId(const std::string& id) const;

    bool isShopItemAvailable(const std::string& id) const { return !getShopPropsBySId(id).id.empty(); }
    int getCostByPropId(int propId) const { return getShopPropsById(propId).cost; }
    int getIconBySId(const std::string& id) const { return getShopPropsBySId(id).icon; }

    std::vector<QYATTACHEDGAMESHOPINFO> getAttachedGameShopInfo() const;

    // The tab to open once the configuration has arrived.
    SHOP_TYPE getShowShopType() const { return m_state.showShopType; }
    void setShowShopType(SHOP_TYPE tab) { m_state.showShopType = tab; }

    void setFirstPurchaseStatus(FirstPurchaseStatus status);
    bool hasFirstPurchaseChance() const { return m_state.firstPurchaseStatus == FirstPurchaseStatus::Open; }
    bool hasFirstPurchaseReward() const { return m_state.firstPurchaseStatus == FirstPurchaseStatus::Rewarded; }

    QYFIRSTPURCHASE getFirstPurchaseInfo() const { return m_state.firstPurchase; }
    void setFirstPurchaseInfo(QYFIRSTPURCHASE offer) { m_state.firstPurchase = std::move(offer); }

    QYFIRSTPURCHASE getBrokenFirstPurchaseInfo() const { return m_state.brokenFirstPurchase; }
    void setBrokenFirstPurchaseInfo(QYFIRSTPURCHASE offer) { m_state.brokenFirstPurchase = std::move(offer); }

    // Whether the first-purchase offer has been fetched.
    bool getGetPurchaseInfo() const { return m_state.firstPurchaseFetched; }
    void setGetPurchaseInfo(bool fetched) { m_state.firstPurchaseFetched = fetched; }

private:
    struct State {
        int shopType = 0;
        std::vector<QYSHOPITEMINFO> items;
        SHOP_TYPE showShopType = SHOP_TYPE::None;
        FirstPurchaseStatus firstPurchaseStatus = FirstPurchaseStatus::None;
        QYFIRSTPURCHASE firstPurchase;
        QYFIRSTPURCHASE brokenFirstPurchase;
        bool firstPurchaseFetched = false;
    };

    State m_state;
};
