/*
 * Extends the common Changsha table with the extras and components of online play, and lets the
 * menu reopen the result.
 */
#include "ChangSha/Mediator/CSOnlineGameMediator.h"

#include "Game/Mediator/Extras/MammonEntryComponent.h"
#include "Game/Mediator/Extras/RedBagComponent.h"
#include "Game/Mediator/Extras/ShareRewardComponent.h"
#include "Game/Mediator/Extras/TableExtras.h"
#include "Game/Mediator/MatchedRoomComponent.h"
#include "Game/Model/OnlineModel.h"
#include "Shared/Events/ResultEvents.h"

void CSOnlineGameMediator::onRegister() {
    CSGameMediator::onRegister();
    addTableExtras(*this);
    addComponent<RedBagComponent>();
    addComponent<ShareRewardComponent>();
    addComponent<MatchedRoomComponent>()->updateReady(!model<OnlineModel>().isOnlineGame());
    addComponent<MammonEntryComponent>();
}

void CSOnlineGameMediator::onMenuClick(MENU menu) {
    CSGameMediator::onMenuClick(menu);
    // None makes showResult skip the sound and getResultDelay return 0, so the detail opens
    // silently and at once.
    if (menu == MENU::ResultDetail) dispatchEvent(NTF_GAME_RESULT, RESULT_TYPE::None);
}
