#include "App/Launch/Catalog.h"
#include "Shop/Model/ExchangeModel.h"
#include "Shop/Model/FreeMoneyModel.h"
#include "Shop/Model/PropModel.h"
#include "Shop/Model/ShopModel.h"

void listShopFeature(Catalog& catalog) {
    catalog.model<ShopModel>();
    catalog.model<PropModel>();
    catalog.model<ExchangeModel>();
    catalog.model<FreeMoneyModel>();
}
