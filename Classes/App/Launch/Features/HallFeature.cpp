/*
 * Registers the factories for the splash, the hall, the room list and the error dialogs. The
 * models and controllers are ordered by modelOrder() and controllerOrder(), where the preload pair
 * comes first, and the mediators by the scene recipes.
 */
#include "App/Launch/Catalog.h"
#include "Hall/Entry/HallController.h"
#include "Hall/Entry/HallMediator.h"
#include "Hall/Errors/ErrorMediators.h"
#include "Hall/Help/HallHelpMediator.h"
#include "Hall/Model/PreloadModel.h"
#include "Hall/Model/RoomModel.h"
#include "Hall/Navigation/NavigateMediator.h"
#include "Hall/PlayType/PlayTypeActivityMediator.h"
#include "Hall/PlayType/PlayTypeMediator.h"
#include "Hall/Rooms/GameRoomMediator.h"
#include "Hall/Splash/PreloadController.h"
#include "Hall/Splash/SplashMediator.h"
#include "Hall/UserCenter/ChangeFaceMediator.h"
#include "Hall/UserCenter/UserCenterMediator.h"

void listHallFeature(Catalog& catalog) {
    catalog.model<PreloadModel>();
    catalog.model<RoomModel>();
    catalog.controller<PreloadController>();
    catalog.controller<HallController>();
    // SplashMediator is the whole of the splash recipe, whereas HallMediator is also named by the
    // room, privy, attached and competition lobbies.
    catalog.mediator<SplashMediator>();
    catalog.mediator<HallMediator>();
    catalog.mediator<NavigateMediator>();
    catalog.mediator<CSPlayTypeLayerMediator>();
    catalog.mediator<GameRoomMediator>();
    catalog.mediator<PlayTypeActivityMediator>();
    catalog.mediator<HallHelpMediator>();
    catalog.mediator<UserCenterMediator>();
    catalog.mediator<ChangeFaceMediator>();
    // The common and game error mediators accompany the hall, the lobbies and most tables.
    // GameServerMediator is named for the hall and the online tables, but not for the room list.
    catalog.mediator<CommonErrorMediator>();
    catalog.mediator<GameErrorMediator>();
    catalog.mediator<GameServerMediator>();
}
