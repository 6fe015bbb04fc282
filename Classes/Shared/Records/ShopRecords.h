#pragma once

#include "Shared/Records/Basics.h"
#include "Shared/Records/PaymentRecords.h"

#include <string>
#include <vector>

// The tabs of the shop.
enum class SHOP_TYPE { None = -1, Beans = 0, Coins = 1, Props = 2 };

enum class ShopBadge { None = 0, HotSale = 1, SuperValue = 3 };

// A compiled-in pack or a prop that the server sells.
struct QYSHOPITEMINFO {
    SHOP_TYPE type = SHOP_TYPE::Beans;
    std::string id;
    std::string name;
    std::string desc;
    std::string cuxiao;  // The promotion text.
    std::string spareText;
    int icon = 0;
    ShopBadge style = ShopBadge::None;
    int cost = 0;      // Hundredths of a yuan for a pack, coins for a prop.
    float zhekou = 0;  // The discount factor.
    int buypropid{};
    int amount = 0;  // What a pack gives, without its promotion bonus.
    GoodsName goods = GoodsName::None;
};

using QYSHOPCONFIG = std::vector<QYSHOPITEMINFO>;

// The pack that covers a shortfall above minMoney, up to and including maxMoney.
struct QYGOODSCONFIG {
    static constexpr int kNoUpperBound = -1;

    int minMoney = 0;
    int maxMoney = 0;
    GoodsName goods = GoodsName::None;
};

// A bean pack as the scripts of attached games see it.
struct QYATTACHEDGAMESHOPINFO {
    std::string rmb1;  // The caption.
    std::string rmb2;  // The price text.
    int beans = 0;
    int extra = 0;
    int resIndex = 0;
    GoodsName goodsName = GoodsName::None;
};

enum class CurrencyKind { Beans = 0, Coins = 1, Prop = 2 };

// What the player lacks, and how the way out is offered.
struct QYCURRENCYLACKDATA {
    CurrencyKind kind = CurrencyKind::Beans;
    bool isBuy = false;  // A plain purchase rather than a shortage.
    std::string text;
    int propId{};
    bool openShop = false;              // Leads to the shop instead of the quick purchase.
    GoodsName goods = GoodsName::None;  // The preselected pack.
    bool canChange = false;             // The player may cycle through the packs.
    bool twoButtons = false;
    bool includeSmallest = false;  // The bean packs include the 5-yuan one.
};

// A silent request shows neither the waiting indicator nor a failure.
struct ShopConfigRequest {
    int config = 1;
    bool silent = true;
};

struct PropPurchase {
    std::string productId;
    int num = 0;
};
