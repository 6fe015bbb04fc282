#include "App/Launch/Catalog.h"
#include "ChangSha/Mediator/CSDeckMediator.h"
#include "ChangSha/Mediator/CSRoleTilesMediator.h"
#include "ChangSha/Model/CSGameModel.h"
#include "ChangSha/Model/CSOfflineModel.h"

void listChangShaFeature(Catalog& catalog) {
    catalog.model<CSGameModel>();
    catalog.model<CSOfflineModel>();
    catalog.mediator<CSDeckMediator>();
    catalog.mediator<CSRoleTilesMediator>();
}
