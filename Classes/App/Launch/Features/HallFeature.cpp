#include "App/Launch/Catalog.h"
#include "Hall/Model/PreloadModel.h"
#include "Hall/Model/RoomModel.h"
#include "Hall/Splash/PreloadController.h"
#include "Hall/Splash/SplashMediator.h"

void listHallFeature(Catalog& catalog) {
    catalog.model<PreloadModel>();
    catalog.model<RoomModel>();
    catalog.controller<PreloadController>();
    catalog.mediator<SplashMediator>();
}
