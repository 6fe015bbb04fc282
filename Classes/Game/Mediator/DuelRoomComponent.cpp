/*
 * Adds the duel to a matched room. While the player is getting ready at a two-player table, a
 * button leads to the duel, and a timer follows the opening hours. In a duel, the room info also
 * shows the win and loss limit and the number of relive cards. Most overrides run the matched
 * room's version first and then add their own part.
 */
#include "Game/Mediator/DuelRoomComponent.h"

#include "Game/Mediator/TableMediator.h"
#include "Game/Model/OnlineModel.h"
#include "Game/View/Menus/TableMenu.h"
#include "Game/View/Table/RoomInfoLayer.h"
#include "Game/View/Tips/GameTipLayer.h"
#include "Match/Model/DuelMatchModel.h"
#include "Shared/Events/DuelEvents.h"
#include "Shared/Events/PropEvents.h"
#include "Shared/Events/TableEvents.h"
#include "Shop/Model/PropModel.h"

namespace {

constexpr float kOpeningCheckInterval = 30;

bool seatsTwo() {
    return getSeatCount(model<OnlineModel>().getPlayType()) == 2;
}

bool isDuelOpen() {
    return model<DuelMatchModel>().checkInTime();
}

}  // namespace

DuelRoomComponent::DuelRoomComponent(TableMediator& table) : MatchedRoomComponent(table) {
    addEventListener(NTF_DUELMATCH_SHOW_UPLIMIT, &DuelRoomComponent::showLimit);
    addEventListener(NTF_UPDATE_PROPS_INFO, &DuelRoomComponent::showReliveCards);
    addEventListener(NTF_UPDATE_PROP_ITEM, [this](int propId) {
        if (propId == PropId::ReliveCard) showReliveCards();
    });
    // The events report only changes, so the count is shown once at the start.
    showReliveCards();
    table.tips().updateRemainTilePos(isDuel() ? GameTipLayer::RoomLines::Two : GameTipLayer::RoomLines::One);
}

void DuelRoomComponent::updateReady(bool ready) {
    MatchedRoomComponent::updateReady(ready);
    // Stops the timer of an earlier call, so that it runs only while the player is getting ready
    // at a two-player table outside a duel.
    unTick(&DuelRoomComponent::refreshDuelButton);
    if (!ready || !seatsTwo()) return;
    // A duel shows its button whatever the hour; other rooms show it only while the duel is open.
    if (isDuel() || isDuelOpen()) showDuelButton(isJoined());
    if (!isDuel()) tick(&DuelRoomComponent::refreshDuelButton, kOpeningCheckInterval);
}

void DuelRoomComponent::showDuelButton(bool isSeated) {
    table().menu().setMenuVisible(MENU::DuelMatch, true);
    table().menu().updateDuelMatchMenu(isSeated, isDuel());
}

void DuelRoomComponent::refreshDuelButton() {
    if (isDuelOpen()) {
        // A player who has already joined keeps the button as it is.
        if (!isJoined()) showDuelButton(wasJoinedAtResult());
    } else if (!isDuel()) {
        table().menu().setMenuVisible(MENU::DuelMatch, false);
    }
}

void DuelRoomComponent::onMenuClick(MENU menu) {
    if (menu != MENU::DuelMatch) return MatchedRoomComponent::onMenuClick(menu);
    dispatchEvent(EVT_DUELMATCH_OPTION);
    // The event goes out for each click on the duel button, but the table is cleared only for a
    // player who is in a duel and can join again.
    if (!isDuel() || !model<DuelMatchModel>().canJoinDuelMatch()) return;
    dispatchEvent(NTF_TABLE_CLEAR);
    hideButtons();
}

void DuelRoomComponent::onUpdateProcess(const ProcessStep& process) {
    MatchedRoomComponent::onUpdateProcess(process);
    // The limit is hidden with the result and comes back through showStakes.
    if (process.step == PROCESS::Result) table().roomInfo().setDuelTopLimitVisible(false, 0);
}

void DuelRoomComponent::showStakes() {
    MatchedRoomComponent::showStakes();
    showLimit();
}

// Passes the limit along even outside a duel, where the flag keeps it hidden.
void DuelRoomComponent::showLimit() {
    table().roomInfo().setDuelTopLimitVisible(isDuel(), model<DuelMatchModel>().getDuelMatchConfig().winloselimit);
}

void DuelRoomComponent::showReliveCards() {
    table().roomInfo().setReliveDesVisible(isDuel(), model<PropModel>().getPropNum(PropId::ReliveCard));
}

void DuelRoomComponent::showWaitTableTip() {
    MatchedRoomComponent::showWaitTableTip();
    table().tips().showLoadTips();
}
