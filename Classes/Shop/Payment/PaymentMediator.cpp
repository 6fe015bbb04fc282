/*
 * Answers shop notifications by putting a newly made dialog on the Dialogs layer, with its content
 * read from the shop configuration or ShopModel at that moment.
 */
#include "Shop/Payment/PaymentMediator.h"

#include "App/Model/ShopLookups.h"
#include "Shared/Events/PaymentEvents.h"
#include "Shop/Model/ShopModel.h"
#include "Shop/Payment/BuyMoneyDialog.h"
#include "Shop/Payment/FirstPurchaseDialog.h"

PaymentMediator::PaymentMediator() : Mediator(NAME) {
    on(NTF_SHOW_BUY_MONEY, &PaymentMediator::onShowBuyMoney);
    // Confirming the bean pack buys nothing.
    on(NTF_SHOW_PAYMENT, [] {});
    on(NTF_FIRST_PURCHASE_SHOW, &PaymentMediator::onFirstPurchaseShow);
}

void PaymentMediator::onShowBuyMoney() {
    // front() relies on the list holding at least one pack.
    appView->addTo(LAYER::Dialogs, make<BuyMoneyDialog>(config::getMoneyShopConfig(false).front()));
}

void PaymentMediator::onFirstPurchaseShow(FirstPurchaseOffer which) {
    const auto& shop = model<ShopModel>();
    const auto offer =
        which == FirstPurchaseOffer::Broke ? shop.getBrokenFirstPurchaseInfo() : shop.getFirstPurchaseInfo();
    appView->addTo(LAYER::Dialogs, make<FirstPurchaseDialog>(offer));
}
