/*
 * Adds the offline table component and hides the "more" menu once the base class has registered,
 * and puts the test tool on the dialog layer whenever its notification arrives.
 */
#include "Game/Variants/Offline/OfflineGameMediator.h"

#include "Game/Mediator/OfflineTableComponent.h"
#include "Game/Model/OfflineModel.h"
#include "Game/Variants/Offline/OfflineTestTool.h"
#include "Game/View/Menus/GameMenu.h"
#include "Shared/Events/OfflineGameEvents.h"

OfflineGameMediator::OfflineGameMediator() : GameMediator(NAME) {
    on(NTF_OFFLINE_TEST_DIALOG, [] { appView->addTo(LAYER::Dialogs, make<OfflineTestTool>()); });
}

void OfflineGameMediator::onRegister() {
    GameMediator::onRegister();
    addComponent<OfflineTableComponent>(model<OfflineModel>());
    gameMenu().setMoreMenuVisible(false);
}
