/*
 * Completes GameMediator's table with the components of a matched room, added after the base has
 * registered its own. Two events are passed on to the brief result, and are dropped while none is
 * up.
 */
#include "Game/Mediator/OnlineGameMediator.h"

#include "Game/Mediator/DuelRoomComponent.h"
#include "Game/Mediator/Extras/MammonEntryComponent.h"
#include "Game/Mediator/Extras/RedBagComponent.h"
#include "Game/Mediator/Extras/ShareRewardComponent.h"
#include "Game/Mediator/Extras/TableExtras.h"
#include "Game/Model/OnlineModel.h"
#include "Result/Brief/ResultBriefLayer.h"
#include "Shared/Events/DuelEvents.h"
#include "Shared/Events/MammonEvents.h"
#include "UI/Overlays/Toast.h"

OnlineGameMediator::OnlineGameMediator() : GameMediator(NAME) {
    on(NTF_DUELMATCH_LOCK_MENU, [this](DUEL_MENU menu) {
        if (brief()) brief()->updateDuelMatchLockMenu(menu == DUEL_MENU::Locked);
    });
    on(NTF_MAMMON_DEPOSIT_UPDATE, [this](int amount) {
        if (brief()) brief()->updateMammonDeposit(amount);
    });
}

ResultBriefLayer* OnlineGameMediator::brief() const {
    // The cast gives null both when there is no result layer and when it is of another type, so
    // callers have to test it.
    return dynamic_cast<ResultBriefLayer*>(resultLayer());
}

void OnlineGameMediator::onRegister() {
    GameMediator::onRegister();
    addTableExtras(*this);
    addComponent<RedBagComponent>();
    addComponent<ShareRewardComponent>();
    const auto& session = model<OnlineModel>();
    addComponent<DuelRoomComponent>()->updateReady(!session.isOnlineGame() && !session.getDuelMatch());
    addComponent<MammonEntryComponent>();
}

void OnlineGameMediator::onRemove() {
    promptTextHide();
    GameMediator::onRemove();
}

void OnlineGameMediator::onMenuClick(MENU menu) {
    GameMediator::onMenuClick(menu);
    auto* detail = resultDetail();
    // showResult() built the detailed screen without attaching it. The parent check keeps a second
    // tap from adding it again while it is up.
    if (menu == MENU::ResultDetail && detail && !detail->getParent()) appView->addTo(LAYER::Results, detail);
}
