/*
 * Keeps the price list and answers questions about it by a linear search over a small fixed table.
 * An unlisted pack or product id yields oDefaultGood rather than an error, so a caller has to tell
 * that row apart itself. Icons of the payment channels come from the deployment settings, read
 * anew on each call.
 */
#include "App/Config/Goods.h"

#include <map>

#include "App/Config/Deployment.h"

namespace {

// Prices are in hundredths of a yuan, so this is 500 yuan.
constexpr int kLargePrice = 50'000;

// Designated initialisers have to follow the order in which GoodsInfo declares its fields; fields
// left out keep their defaults.
GoodsInfo pack(GoodsName goods, const char* name, const char* productId, int price) {
    return {.name = name, .productId = productId, .price = price, .enabled = true, .goods = goods};
}

const GoodsInfo kGoods[]{
    pack(GoodsName::Beans5, "5万豆", "orvantelumhd_dou5", 500),
    pack(GoodsName::Beans10, "10万豆", "orvantelumhd_dou10", 1000),
    pack(GoodsName::Beans50, "50万豆", "orvantelumhd_dou50", 5000),
    pack(GoodsName::Beans100, "105万豆", "orvantelumhd_dou100", 10000),
    pack(GoodsName::Beans200, "215万豆", "orvantelumhd_dou200", 20000),
    pack(GoodsName::Beans500, "550万豆", "orvantelumhd_dou500", 50000),
    pack(GoodsName::Beans1000, "1150万豆", "orvantelumhd_dou1000", 100000),
    pack(GoodsName::Coins10, "1000蓝橙币", "orvantelumhd_coin10", 1000),
    pack(GoodsName::Coins50, "5000蓝橙币", "orvantelumhd_coin50", 5000),
    pack(GoodsName::Coins100, "10000蓝橙币", "orvantelumhd_coin100", 10000),
    pack(GoodsName::Coins200, "20000蓝橙币", "orvantelumhd_coin200", 20000),
    pack(GoodsName::Coins500, "5万蓝橙币", "orvantelumhd_coin500", 50000),
    pack(GoodsName::Coins1000, "10万蓝橙币", "orvantelumhd_coin1000", 100000),
};

// Nothing is sold by text message at present, and no channel has a discount.
const GoodsInfo goodsSMS;
const std::map<PayType, float> payDiscounts;

}  // namespace

GoodsInfo getGoodsInfo(GoodsName goods) {
    for (const GoodsInfo& info : kGoods) {
        if (info.goods == goods) return info;
    }
    return oDefaultGood;
}

GoodsInfo getGoodsInfo(const std::string& productId) {
    for (const GoodsInfo& info : kGoods) {
        if (info.productId == productId) return info;
    }
    return oDefaultGood;
}

GoodsInfo getGoodsInfoSMS(GoodsName goods) {
    return goodsSMS.goods == goods ? goodsSMS : oDefaultGood;
}

// The limit itself counts: Beans500 and Coins500, at 50000 each, are large, while Coins200 at
// 20000 is not.
bool isLargePayGoods(const GoodsInfo& info) {
    return info.price >= kLargePrice;
}

bool getSupportApplePay(GoodsName goods) {
    return goods != GoodsName::Beans500;
}

std::vector<PayTypeInfo> payTypes() {
    return {{PayType::Alipay, config::deployment().alipayIconUrl, "支付宝", ""},
            {PayType::WeChat, config::deployment().wechatIconUrl, "微信", ""}};
}

// A factor of 1 leaves the price as it is; with the map empty, each channel gets it.
float getPayDiscount(PayType type) {
    const auto discount = payDiscounts.find(type);
    return discount == payDiscounts.end() ? 1.0f : discount->second;
}
