/*
 * Asks for payment orders, delivers purchases and reads the first-purchase offers. The WebManager
 * methods pass a command alias, the callback and the request fields to `send`; the alias names the
 * path and the reader that turns the JSON reply into the result. Three of the replies carry
 * rewards and use readProps for them, though the name of the list differs between the replies.
 */
#include <limits>

#include "Net/Web/Commands/Command.h"
#include "Net/Web/Commands/RecordReaders.h"
#include "Net/Web/Results/PaymentResults.h"

namespace {

void readAliOrder(AliGetOrderResult& result, const JsonReader& from) {
    result.orderinfo = from("orderinfo");
    result.sign = from("sign");
}

void readWeChatOrder(WeChatGetOrderResult& result, const JsonReader& from) {
    result.partnerid = from("partnerid");
    result.noncestr = from("noncestr");
    result.package = from("package");
    result.prepayid = from("prepayid");
    result.timestamp = from("timestamp");
    result.sign = from("sign");
}

// Keeps the id and status of each order, in a list because one reply can report on several orders.
void parseDeliverResult(PayDeliverResult& result, const JsonReader& from) {
    result.orders = from.list("orders", [](const JsonReader& order) {
        return QYPAYMENTORDERINFO{.orderid = order("orderid"), .status = order("status")};
    });
}

// Ids and counts come from the default keys "propid" and "propnum"; the same holds for the two
// offers below.
void readFirstPurchaseStatus(CheckFirstPurchaseResult& result, const JsonReader& from) {
    result.status = from("status");
    result.rewards = readProps<QYPROPINFO>(from, "rewarddata");
}

void readFirstPurchaseOffer(FirstPurchaseInfoResult& result, const JsonReader& from) {
    // A double holds the largest int exactly, so the limit isn't rounded up to a value that no
    // longer fits.
    constexpr double kLargest = std::numeric_limits<int>::max();
    result.dourate = from("dourate");
    result.rewards = readProps<QYPROPINFO>(from, "reward");
    // The value is read as a double and limited before the cast, since casting a double outside
    // the range of int is undefined. So 3000000000 becomes 2147483647 and -3000000000 becomes
    // -2147483647, while 6.8 passes the limits and is cut to 6.
    result.value = static_cast<int>(std::clamp(readJsonValueDouble(from.json(), "value"), -kLargest, kLargest));
}

// The rewards are under "rewarddata" here, as in the status reply, but under "reward" in the
// ordinary offer; the two keys can't be swapped.
void readBrokeOffer(BrokenFirstPurchaseInfoResult& result, const JsonReader& from) {
    result.rewards = readProps<QYPROPINFO>(from, "rewarddata");
    result.value = from("value");
    result.timeinterval = from("timeinterval");
}

using AliGetOrderCommand = Get<"/pay/alipay/getorder", AliGetOrderResult, readAliOrder>;
using WeChatGetOrderCommand = Get<"/pay/wechat/getorder", WeChatGetOrderResult, readWeChatOrder>;
using PayDeliverCommand = Post<"/pay/purchase_deliver", PayDeliverResult, parseDeliverResult>;
using CheckFirstPurchaseCommand = Get<"/firstcharge/check", CheckFirstPurchaseResult, readFirstPurchaseStatus>;
using FirstPurchaseInfoCommand = Get<"/firstcharge/info", FirstPurchaseInfoResult, readFirstPurchaseOffer>;
using BrokenFirstPurchaseInfoCommand =
    Post<"/firstcharge/bankrupt/check", BrokenFirstPurchaseInfoResult, readBrokeOffer>;

}  // namespace

bool WebManager::doGetAliOrder(const std::string& productId, WebCallback<AliGetOrderResult> callback) {
    return send<AliGetOrderCommand>(std::move(callback), {{"productid", productId}});
}

// Unlike the Alipay order, this one also needs the app's id.
bool WebManager::doGetWeChatOrder(const std::string& productId, const std::string& appId,
                                  WebCallback<WeChatGetOrderResult> callback) {
    return send<WeChatGetOrderCommand>(std::move(callback), {{"productid", productId}, {"appid", appId}});
}

// The request names no order; which orders are concerned, and their states, is known only from the
// list in the reply.
bool WebManager::doPayDeliver(WebCallback<PayDeliverResult> callback) {
    return send<PayDeliverCommand>(std::move(callback), {});
}

bool WebManager::doCheckFirstPurchase(WebCallback<CheckFirstPurchaseResult> callback) {
    return send<CheckFirstPurchaseCommand>(std::move(callback), {});
}

bool WebManager::doGetFirstPurchaseInfo(WebCallback<FirstPurchaseInfoResult> callback) {
    return send<FirstPurchaseInfoCommand>(std::move(callback), {});
}

bool WebManager::doGetBrokenFirstPurchaseInfo(WebCallback<BrokenFirstPurchaseInfoResult> callback) {
    return send<BrokenFirstPurchaseInfoCommand>(std::move(callback), {});
}
