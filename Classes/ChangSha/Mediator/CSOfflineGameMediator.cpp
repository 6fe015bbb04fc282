/*
 * Sets up the common Changsha table first, then adds the component that runs it from the offline
 * model.
 */
#include "ChangSha/Mediator/CSOfflineGameMediator.h"

#include "ChangSha/Model/CSOfflineModel.h"
#include "Game/Mediator/OfflineTableComponent.h"

void CSOfflineGameMediator::onRegister() {
    CSGameMediator::onRegister();
    addComponent<OfflineTableComponent>(model<CSOfflineModel>());
}
