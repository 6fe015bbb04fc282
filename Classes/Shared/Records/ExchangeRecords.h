#pragma once

#include "Shared/Records/Basics.h"

#include <string>

enum class ExchangeGoodsType { Beans = 0, PhoneFee = 1, PropForTickets = 2, RealGoods = 5, PropForBeans = 6 };

enum class ExchangeOrderStatus { None = 0, Submitted = 1, Processing = 2, Delivered = 3, Failed = 4 };

// One item of the exchange centre.
struct QYEXCHANGETICKETCONFIG {
    ExchangeGoodsType type = ExchangeGoodsType::Beans;
    int propId{};
    std::string goodsName;
    std::string goodsDesc;
    std::string goodsId;
    int iconType = 0;
    int iconId = 0;
    std::string iconUrl;
    int countTotal = 0;
    int countLeft = 0;
    int priceType = 0;
    int priceValue = 0;  // The price of one item or, at a rate, the units that one ticket or bean buys.
    float extra = 0;     // The bonus, as a fraction.

    bool hasRemoteIcon() const { return iconType != 0; }
    bool hasFixedPrice() const { return priceType != 0; }
    bool isUnlimited() const { return countTotal < 0; }
    bool isSoldOut() const { return !isUnlimited() && countLeft == 0; }
};

// One order of the player.
struct QYEXCHANGERECORD {
    ExchangeGoodsType type = ExchangeGoodsType::Beans;
    ExchangeOrderStatus status = ExchangeOrderStatus::None;
    std::string orderId;
    std::string freshTime;
    std::string name;
    std::string content;
};

// A recent exchange of any player, for the ticker.
struct QYEXCHANGEDISPLAYINFO {
    std::string nick;
    std::string name;
    std::string freshTime;
};

// The outcome of one exchange.
struct QYEXCHANGERESULT {
    ExchangeGoodsType type = ExchangeGoodsType::Beans;
    ExchangeOrderStatus status = ExchangeOrderStatus::None;
    int money = 0;   // Beans gained.
    int ticket = 0;  // Tickets spent; beans spent when a prop was bought with beans.
    std::string name;
    std::string orderId;
};

enum class ExchangeRequestType {
    GoodsList = 0,
    Records = 1,         // page
    MoneyByTicket = 2,   // num
    FeeByTicket = 3,     // goodsId, phoneNum; or only orderId, to retry an order
    PropByTicket = 4,    // goodsId, num
    MatterByTicket = 5,  // goodsId
    PropByMoney = 6,     // goodsId, num
    DisplayInfo = 7,
};

// A request to the exchange centre. Each type reads only the fields named beside it.
struct QYEXCHANGEREQUEST {
    ExchangeRequestType type = ExchangeRequestType::GoodsList;
    int page = 0;
    std::string goodsId;
    int num = 0;
    std::string phoneNum;
    std::string orderId;
};

enum class ExchangeTab { Goods = 0, Records = 1 };
