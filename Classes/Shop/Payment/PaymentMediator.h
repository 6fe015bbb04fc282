#pragma once

#include "App/Framework/Mediator.h"
#include "Shared/Records/PaymentRecords.h"

// Opens the first-purchase offer and the confirmation of a bean pack.
class PaymentMediator : public Mediator {
public:
    static constexpr auto NAME = "PaymentMediator";

    PaymentMediator();

private:
    void onShowBuyMoney();
    void onFirstPurchaseShow(FirstPurchaseOffer which);
};
