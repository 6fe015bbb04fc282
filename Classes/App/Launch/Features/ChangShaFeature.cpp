/*
 * Registers the factories of the Changsha tables. The controller comes before the models here
 * without effect, because the catalog keeps its entries in maps sorted by name.
 */
#include "App/Launch/Catalog.h"
#include "ChangSha/Mediator/CSDeckMediator.h"
#include "ChangSha/Mediator/CSOfflineGameMediator.h"
#include "ChangSha/Mediator/CSOfflineMediator.h"
#include "ChangSha/Mediator/CSOnlineGameMediator.h"
#include "ChangSha/Mediator/CSRoleMediator.h"
#include "ChangSha/Mediator/CSRoleTilesMediator.h"
#include "ChangSha/Model/CSGameModel.h"
#include "ChangSha/Model/CSOfflineModel.h"
#include "ChangSha/Offline/CSOfflineGameController.h"

void listChangShaFeature(Catalog& catalog) {
    catalog.controller<CSOfflineGameController>();
    catalog.model<CSGameModel>();
    catalog.model<CSOfflineModel>();
    // The deck, role and role tile mediators stand in no scene recipe, so createScene does not
    // pass their names on; the offline, offline game and online game mediators each open a recipe
    // of their own.
    catalog.mediator<CSDeckMediator>();
    catalog.mediator<CSRoleTilesMediator>();
    catalog.mediator<CSOfflineMediator>();
    catalog.mediator<CSOfflineGameMediator>();
    catalog.mediator<CSOnlineGameMediator>();
    catalog.mediator<CSRoleMediator>();
}
