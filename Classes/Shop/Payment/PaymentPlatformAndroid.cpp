/*
 * Carries a payment through a chain of callbacks: startPay() stores the goods and fetches an
 * order, the order's reply opens the host's payment, and its callback enters deliver(), which
 * starts the delivery poll. m_goods is set at the start and read again in deliver() for the
 * report. The poll runs on its own state, m_checking and m_checkCount, and checkDeliver() can also
 * start it without a payment.
 */
#include "Shop/Payment/PaymentPlatformAndroid.h"

#include "App/Config/Deployment.h"
#include "App/Config/Goods.h"
#include "App/Framework/App.h"
#include "App/Framework/HostServices.h"
#include "App/Util/Lists.h"
#include "Net/Web/Results/PaymentResults.h"
#include "Net/Web/WebManager.h"
#include "Shared/Events/PaymentEvents.h"
#include "Shop/Payment/Payment.h"
#include "UI/Overlays/Toast.h"
#include "UI/Overlays/Waiting.h"

namespace {

// Six requests have five waits between them, so a poll lasts 5 * 15 = 75 plus the reply times,
// because each wait begins only when a reply is in.
constexpr int kRequestsPerPoll = 6;
constexpr float kPollInterval = 15;

int analyticsSourceOf(PayType type) {
    switch (type) {
        case PayType::Alipay: return 30;
        case PayType::WeChat: return 31;
        case PayType::Type12: return 32;
        default: return 1;
    }
}

}  // namespace

void PaymentPlatformAndroid::startPay(GoodsName goods, PayType type) {
    m_goods = getGoodsInfo(goods);
    showWaiting();
    doGetOrder(type);
}

void PaymentPlatformAndroid::finishPay() {
    hideWaiting();
}

void PaymentPlatformAndroid::doGetOrder(PayType type) {
    // Each early exit goes through finishPay(), since startPay() has already raised the waiting
    // overlay and no reply would come to take it down. Sms, for instance, ends in the default case
    // without an order.
    if (m_goods.goods == GoodsName::None) return finishPay();
    switch (type) {
        case PayType::Alipay: return doGetAliOrder();
        case PayType::WeChat: return doGetWeChatOrder();
        default: return finishPay();
    }
}

void PaymentPlatformAndroid::doGetAliOrder() {
    engine::log("PaymentPlatformAndroid::doGetAliOrder >>> total fee=%s, product code=%s",
                engine::format("%.02f", toYuan(m_goods.price)), m_goods.productId);
    app->web->doGetAliOrder(m_goods.productId, guarded(&PaymentPlatformAndroid::doAliSdkPay));
}

void PaymentPlatformAndroid::doGetWeChatOrder() {
    app->web->doGetWeChatOrder(m_goods.productId, config::deployment().wxAppId,
                               guarded(&PaymentPlatformAndroid::doWeChatSdkPay));
}

// Takes the overlay down for good and bad orders alike, before the host's payment opens. The
// callers go on only when it returns true, that is for code 0.
bool PaymentPlatformAndroid::onSdkGetOrderComplete(const WebResult& order) {
    finishPay();
    if (order.code != 0) toastAt(345, "生成订单失败，请稍后再试。");
    return order.code == 0;
}

void PaymentPlatformAndroid::doAliSdkPay(const AliGetOrderResult& order) {
    if (!onSdkGetOrderComplete(order)) return;
    app->host->payWithAlipay(order.orderinfo, order.sign, guarded([this] { deliver(PayType::Alipay); }));
}

void PaymentPlatformAndroid::doWeChatSdkPay(const WeChatGetOrderResult& order) {
    if (!onSdkGetOrderComplete(order)) return;
    const std::string timestamp = std::to_string(order.timestamp);
    // What authorises the payment stays out of the log.
    engine::log(
        "PaymentPlatformAndroid::doWeChatSdkPay >>> partnerid=%s, noncestr=***, package=%s, prepayid=***, "
        "timestamp=%s, sign=***",
        order.partnerid, order.package, timestamp);
    app->host->payWithWeChat({order.partnerid, order.noncestr, order.package, order.prepayid, timestamp, order.sign},
                             guarded([this] { deliver(PayType::WeChat); }));
}

void PaymentPlatformAndroid::deliver(PayType type) {
    finishPay();
    // Comes before the goods check, so a call with no goods stored still asks for deliveries and
    // skips only the report.
    checkDeliver();
    if (m_goods.goods == GoodsName::None) return;
    const double yuan = toYuan(m_goods.price);
    app->host->reportPayment({.cash = yuan, .source = analyticsSourceOf(type), .item = m_goods.name, .price = yuan});
}

// std::exchange gives the old flag, so an idle poll sends its first request while a running one
// only has its count reset, and two chains of requests never run side by side. Called after four
// requests, it allows six more.
void PaymentPlatformAndroid::checkDeliver() {
    m_checkCount = 0;
    if (!std::exchange(m_checking, true)) requestDelivery();
}

void PaymentPlatformAndroid::requestDelivery() {
    ++m_checkCount;
    app->web->doPayDeliver(guarded(&PaymentPlatformAndroid::onDeliveryReply));
}

// A success does not end the poll: another order may still be on its way.
void PaymentPlatformAndroid::onDeliveryReply(const PayDeliverResult& reply) {
    // Sends one event per reply, however many of its orders are delivered. A failed reply sends
    // none but still uses up one request.
    if (reply.code == 0 && util::findBy(reply.orders, &QYPAYMENTORDERINFO::status, PaymentOrderStatus::Delivered)) {
        dispatchEvent(NTF_DELIVER_SUCCESS);
    }
    // Worked out after the event, so a handler that calls checkDeliver() extends this poll. After
    // the sixth request 6 < 6 is false, which ends it and lets checkDeliver() start a new one.
    m_checking = m_checkCount < kRequestsPerPoll;
    if (m_checking) tickOnce(&PaymentPlatformAndroid::requestDelivery, kPollInterval);
}
