/*
 * Registers the factories for the store, payment, props, exchange and free money.
 */
#include "App/Launch/Catalog.h"
#include "Shop/Exchange/ExchangeCenterMediator.h"
#include "Shop/Exchange/ExchangeController.h"
#include "Shop/FreeMoney/FreeMoneyController.h"
#include "Shop/FreeMoney/FreeMoneyMediator.h"
#include "Shop/Model/ExchangeModel.h"
#include "Shop/Model/FreeMoneyModel.h"
#include "Shop/Model/PropModel.h"
#include "Shop/Model/ShopModel.h"
#include "Shop/Payment/PaymentController.h"
#include "Shop/Payment/PaymentMediator.h"
#include "Shop/Props/PropController.h"
#include "Shop/Store/ShopController.h"
#include "Shop/Store/ShopMediator.h"

void listShopFeature(Catalog& catalog) {
    catalog.model<ShopModel>();
    catalog.model<PropModel>();
    catalog.model<ExchangeModel>();
    catalog.model<FreeMoneyModel>();

    catalog.controller<PaymentController>();
    catalog.controller<ShopController>();
    // PropController and PropModel have no mediator listed beside them, so no scene recipe brings
    // a prop screen up by name.
    catalog.controller<PropController>();
    catalog.controller<ExchangeController>();
    catalog.controller<FreeMoneyController>();

    // The recipes differ in what they take from here: ShopMediator is named for all the online
    // tables, PaymentMediator not for privy tables, and the exchange and free money mediators for
    // no table.
    catalog.mediator<PaymentMediator>();
    catalog.mediator<ShopMediator>();
    catalog.mediator<ExchangeCenterMediator>();
    catalog.mediator<FreeMoneyMediator>();
}
