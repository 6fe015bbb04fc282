#include "App/Launch/Catalog.h"
#include "Game/Model/OnlineModel.h"
#include "Game/Model/TableModel.h"

void listGameFeature(Catalog& catalog) {
    catalog.model<OnlineModel>();
    catalog.model<TableModel>();
}
