#include "Hall/Entry/HallController.h"

#include "App/Framework/SceneStage.h"
#include "Net/Socket/CWorkQueue.h"
#include "Shared/Events/AccountEvents.h"
#include "Shared/Events/HallEvents.h"

HallController::HallController() : Controller(NAME) {
    on(EVT_ENTER_HALL, &HallController::onEnterHall);
    on(NTF_CHANGE_HALL, [] { changeScene(SCENE::Hall); });
}

// The login waits for a later frame, when the hall's mediators are there to show it.
void HallController::onEnterHall() {
    changeScene(SCENE::Hall);
    app->workQueue->PushItem([] { dispatchEvent(EVT_AUTO_LOGIN); });
}
