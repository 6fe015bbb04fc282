#pragma once

#include "App/Framework/Prelude.h"
#include "Net/Web/WebCallback.h"
#include "Shared/Records/PaymentRecords.h"

// Takes a payment from its order to its delivery: the server makes the order, the host collects the money, and a poll
// learns from the server what was delivered. The host never says whether the player has paid.
class PaymentPlatformAndroid : public Ref, public TimeTick, public Singleton<PaymentPlatformAndroid> {
public:
    // Orders nothing for unknown goods or a channel that is not offered.
    void startPay(GoodsName goods, PayType type = PayType::None);
    // The host has ended a payment, one way or the other.
    void deliver(PayType type);
    // A poll that is running gets its full number of requests again.
    void checkDeliver();
    void finishPay();

private:
    void doGetOrder(PayType type);
    void doGetAliOrder();
    void doGetWeChatOrder();
    bool onSdkGetOrderComplete(const WebResult& order);
    void doAliSdkPay(const AliGetOrderResult& order);
    void doWeChatSdkPay(const WeChatGetOrderResult& order);

    void requestDelivery();
    void onDeliveryReply(const PayDeliverResult& reply);

    GoodsInfo m_goods;
    bool m_checking = false;
    int m_checkCount = 0;
};
