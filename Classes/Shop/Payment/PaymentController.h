/*
 * Declares private handlers that pair a request with the method taking its typed reply, as
 * checkFirstPurchase() does with checkFirstPurchaseComplete(); nothing outside the class can call
 * them directly, so work reaches them through callbacks.
 */
#pragma once

#include "App/Framework/Controller.h"
#include "Net/Web/WebCallback.h"

// Follows up a delivered purchase, and fetches and grants the first-purchase offers.
class PaymentController : public Controller {
public:
    static constexpr auto NAME = "PaymentController";

    PaymentController();

private:
    void onDeliverSuccess();
    void onPayImmediate(const engine::ValueMap& data);

    void checkFirstPurchase();
    void checkFirstPurchaseComplete(const CheckFirstPurchaseResult& reply);
    void doGetFirstPurchaseInfo();
    void doGetFirstPurchaseInfoComplete(const FirstPurchaseInfoResult& reply);
    void doGetBrokenFirstPurchaseInfo();
    void onBrokenFirstPurchaseInfoComplete(const BrokenFirstPurchaseInfoResult& reply);
};
