/*
 * Opens a player's card when a head is tapped and refreshes the prop counts on it. The card lives
 * in the table's userInfo slot, so one opened here replaces the one before.
 */
#include "Game/Mediator/Extras/PlayerCardComponent.h"

#include "App/Config/Props.h"
#include "App/Model/UserModel.h"
#include "App/Util/PositionUtil.h"
#include "Game/Mediator/TableMediator.h"
#include "Game/Model/OnlineModel.h"
#include "Game/View/Screen.h"
#include "Hall/PlayerCard/UserInfoDialog.h"
#include "Shared/Events/PropEvents.h"
#include "Shared/Events/TableEvents.h"
#include "Shop/Model/PropModel.h"
#include "UI/Click.h"

PlayerCardComponent::PlayerCardComponent(TableMediator& table) : TableComponent(table) {
    addEventListener(NTF_HEAD_CLICK, &PlayerCardComponent::onHeadClick);
    addEventListener(NTF_UPDATE_PROP_ITEM, &PlayerCardComponent::onPropUpdate);
}

// The bottom seat is the player's even before the server has said so.
void PlayerCardComponent::onHeadClick(const QYSEAT& seat) {
    // What is open is closed before the seat is examined, so a tap on an empty seat still
    // dismisses the old card.
    table().topHolder().removeAllChildren();
    table().userInfo().remove();
    if (seat.userId == 0 && seat.seat != SEAT::Self) return;

    const auto& users = model<UserModel>();
    // A user id of 0 can get this far only from the bottom seat, so it stands for the player's own
    // id.
    const UserId userId = seat.userId == 0 ? users.getMyUserId() : seat.userId;
    const int seatCount = getSeatCount(model<OnlineModel>().getPlayType());
    playClick();
    table()
        .userInfo()
        .show(LAYER::Dialogs, make<UserInfoDialog>(users.getDisplayedInfo(userId), userId != users.getMyUserId(),
                                                   model<PropModel>().getInteractionFace()))
        ->place({.at = util::PositionUtil::getPosRoleInfo(seat.seat, seatCount),
                 .anchor = Anchor::Center,
                 .scale = screen::fit()});
}

void PlayerCardComponent::onPropUpdate(int propId) {
    // Counts of other props, and updates that come while no card is open, are dropped.
    if (config::isInteractProp(propId) && table().userInfo())
        table().userInfo()->updatePropNum(propId, model<PropModel>().getPropNum(propId));
}
