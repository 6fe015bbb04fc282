/*
 * Decides whether a purchase must first pass the real-name check, then sends it to the payment
 * dialog or straight to the platform's payment. Once the check is done, a purchase can come back
 * through EVT_PAY_IMMEDIATE, which skips pay().
 */
#include "Shop/Payment/Payment.h"

#include "Account/Model/RealNameModel.h"
#include "App/Framework/AppModel.h"
#include "App/Model/OnlineParams.h"
#include "App/Model/Profile.h"
#include "Shared/Events/PaymentEvents.h"
#include "Shop/Payment/PaymentDialog.h"
#include "Shop/Payment/PaymentPlatformAndroid.h"

void Payment::pay(GoodsName goods) {
    engine::log("Payment::pay --- name=%d", static_cast<int>(goods));
    auto& realName = model<RealNameModel>();
    const bool resumes = app->onlineParams->needRealNameOnPay(false);
    const bool ends = app->onlineParams->needRealNameOnPay(true);
    if (realName.isRealNameAuthed() || (!resumes && !ends)) return payImmediate(goods);

    QYEVENTINFO afterwards;
    // The goods name travels as an int in the event's data. Without the resume setting the event
    // stays empty, so the purchase is not taken up again.
    if (resumes) afterwards = {std::string(EVT_PAY_IMMEDIATE.name), {{kGoodsNameKey, static_cast<int>(goods)}}};
    realName.notifyRealNameAuth(afterwards);
}

void Payment::payImmediate(GoodsName goods) {
    if (profile::isMorePayTypeEnabled()) return PaymentDialog::getInstance()->show(goods);
    PaymentPlatformAndroid::getInstance()->startPay(goods);
}

void Payment::check() {
    engine::log("Payment::check");
    PaymentPlatformAndroid::getInstance()->checkDeliver();
}
