#pragma once

#include "Shared/Records/PropRecords.h"

#include <string>
#include <vector>

// The packs sold for real money, named by what they give and their price in yuan.
enum class GoodsName {
    None = 0,
    Beans5 = 1,
    Beans10 = 2,
    Beans50 = 3,
    Beans100 = 4,
    Beans200 = 5,
    Beans500 = 6,
    Beans1000 = 7,
    Coins10 = 8,
    Coins50 = 9,
    Coins100 = 10,
    Coins200 = 11,
    Coins500 = 12,
    Coins1000 = 13,
};

// One row of the goods table.
struct GoodsInfo {
    std::string name;
    std::string productId;
    int price = 0;  // Hundredths of a yuan.
    bool allowSms = false;
    bool enabled = false;
    bool allowType2 = false;
    GoodsName goods = GoodsName::None;
};

// Payment channels. Only Alipay and WeChat are offered.
enum class PayType { None = 0, Type2 = 2, Sms = 3, Alipay = 11, Type12 = 12, WeChat = 13 };

// One payment channel on offer; the icon is the address of a remote picture.
struct PayTypeInfo {
    PayType type = PayType::None;
    std::string icon;
    std::string name;
    std::string extra;
};

enum class PaymentOrderStatus { Delivered = 5 };

struct QYPAYMENTORDERINFO {
    std::string orderid;
    PaymentOrderStatus status{};
};

// The server may send other numbers; they mean that there is no offer.
enum class FirstPurchaseStatus { None = 0, Open = 1, Rewarded = 3 };

// The gifts that come with a first purchase.
struct QYFIRSTPURCHASE {
    GoodsName goods = GoodsName::None;
    std::vector<QYPROPINFO> rewards;
    float value = 0;       // The worth of the gifts in yuan.
    int timeInterval = 0;  // The seconds that the offer to a broke player lasts.
};

// Which of the two first-purchase offers is meant.
enum class FirstPurchaseOffer { Regular, Broke };
