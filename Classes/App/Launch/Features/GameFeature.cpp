/*
 * Registers the factories behind the ordinary online and offline tables. OnlineModel also receives
 * the channel factories and supplies the play type that createScene reads.
 */
#include "App/Launch/Catalog.h"
#include "Game/Mediator/DeckMediator.h"
#include "Game/Mediator/OnlineGameMediator.h"
#include "Game/Mediator/RoleMediator.h"
#include "Game/Mediator/RoleTilesMediator.h"
#include "Game/Model/GameModel.h"
#include "Game/Model/OfflineModel.h"
#include "Game/Model/OnlineModel.h"
#include "Game/Model/TableModel.h"
#include "Game/Online/Controllers/OnlineGameController.h"
#include "Game/Online/Controllers/RoomControllers.h"
#include "Game/Variants/Offline/OfflineGameMediator.h"

void listGameFeature(Catalog& catalog) {
    catalog.model<OnlineModel>();
    catalog.model<OfflineModel>();
    catalog.model<GameModel>();
    catalog.model<TableModel>();
    catalog.controller<OnlineGameController>();
    // Neighbours in this list are not neighbours at launch: controllerOrder() puts TableController
    // and RoomInfoController together, but RoomController much later.
    catalog.controller<TableController>();
    catalog.controller<RoomInfoController>();
    catalog.controller<RoomController>();
    // OnlineGameMediator and OfflineGameMediator are the table mediators of SceneGame and
    // SceneOfflineGame; their Changsha counterparts are registered by listChangShaFeature.
    catalog.mediator<OnlineGameMediator>();
    catalog.mediator<DeckMediator>();
    catalog.mediator<RoleTilesMediator>();
    catalog.mediator<RoleMediator>();
    catalog.mediator<OfflineGameMediator>();
}
