/*
 * Adds to a table what a private room needs: invitations, the room number, the rule panel and the
 * question before leaving. The constructor shows the menu and fills it from the models; after
 * that, seat, prop and rule notifications refresh the parts they concern, and the steps of the
 * game hide or show them. Room, seat and prop data are read from the models at each use, not kept
 * here.
 */
#include "Match/PrivyTable/PrivyRoomComponent.h"

#include "App/Config/PlayTypes.h"
#include "App/Model/OnlineParams.h"
#include "App/Util/PlatformFunction.h"
#include "Game/Mediator/TableMediator.h"
#include "Game/Model/OnlineModel.h"
#include "Game/Model/TableModel.h"
#include "Game/View/Menus/PrivyMenu.h"
#include "Game/View/Menus/TableMenu.h"
#include "Game/View/Screen.h"
#include "Game/View/Table/RoomInfoLayer.h"
#include "Hall/Model/RoomModel.h"
#include "Match/Model/PrivyModel.h"
#include "Match/PrivyTable/PrivyOnlyOneDialog.h"
#include "Match/PrivyTable/TableRulePannel.h"
#include "Shared/Events/PrivyEvents.h"
#include "Shared/Events/PropEvents.h"
#include "Shared/Events/ShopEvents.h"
#include "Shared/Events/TableEvents.h"
#include "Shop/Model/PropModel.h"
#include "UI/Dialogs/HornPrivyInviteDialog.h"

namespace {

int roomNumber() {
    return model<PrivyModel>().getPrivyId();
}

QYROOM currentRoom() {
    return model<RoomModel>().getCurrentRoomInfo();
}

}  // namespace

PrivyRoomComponent::PrivyRoomComponent(TableMediator& table) : TableComponent(table) {
    addEventListener(NTF_SEAT_CHANGE, &PrivyRoomComponent::onSeatChange);
    addEventListener(NTF_UPDATE_RULE_PANNEL, &PrivyRoomComponent::updateTableRulePannel);
    addEventListener(NTF_UPDATE_PROPS_INFO, &PrivyRoomComponent::updateHornNum);
    addEventListener(NTF_UPDATE_PROP_ITEM, &PrivyRoomComponent::updateHornNum);

    table.menu().setMenuVisible(MENU::Tasks, false);
    // The menu has to exist before the calls below, as updateInviteMenu and updateHornNum both
    // reach it through m_privyMenu.
    m_privyMenu.show(&table.menuHolder(), make<PrivyMenu>(),
                     {.at = {screen::width() - screen::x(50), screen::y(35)},
                      .anchor = Anchor::BottomRight,
                      .scale = screen::fit()});
    // The seats may have been taken before the table was drawn.
    updateInviteMenu();
    updateHornNum();
    table.roomInfo().showPrivyRoomInfo(roomNumber(), currentRoom());
    table.roomInfo().showContinueSchedule(0, currentRoom().totalgames);
    dispatchEvent(EVT_SILENT_PRIVY_ROOM_INFO, roomNumber());
    // Built from the rules the model holds at this moment. NTF_UPDATE_RULE_PANNEL later replaces
    // them through updateTableRulePannel.
    createTableRulePannel().moveInOut();
}

void PrivyRoomComponent::onMenuClick(MENU menu) {
    switch (menu) {
        // The function menu is closed as well, so that it does not stay open beside the panel.
        case MENU::Help: createTableRulePannel().moveInOut(); return table().onFuncMenuSetVisible(FUNC_MENU::Hide);
        case MENU::Back: return leave();
        case MENU::InviteWeChat: return share(SocialPlatform::WECHAT_SESSION);
        case MENU::InviteQQ: return share(SocialPlatform::QQ_FRIEND);
        case MENU::InviteHorn: return inviteByHorn();
        default: return;
    }
}

void PrivyRoomComponent::onUpdateProcess(const ProcessStep& process) {
    // The start of a hand clears away what belongs to waiting: the question, the rule panel, the
    // invitations and the room number. The result brings back the number only; the invitations
    // depend on updateInviteMenu at the next seat change.
    if (process.step == PROCESS::Start) {
        m_onlyOneDialog.remove();
        removeRulePannel();
        m_privyMenu->inviteMenuVisible(false);
        table().roomInfo().setRoomIdVisible(false);
    } else if (process.step == PROCESS::Result) {
        table().roomInfo().setRoomIdVisible(true);
    }
}

// Puts the table back to its state before the first hand, with the schedule at 0 of the room's
// total.
void PrivyRoomComponent::onSeatChange() {
    dispatchEvent(NTF_TABLE_CLEAR);
    updateInviteMenu();
    table().roomInfo().showContinueSchedule(0, currentRoom().totalgames);
}

// Only the seats of the rules count: a two-player table is full with two.
void PrivyRoomComponent::updateInviteMenu() {
    const auto& seats = model<TableModel>();
    // A user id of 0 marks a free seat, and one is enough. With four seats holding 7, 0, 9 and 3,
    // seat 1 sets the flag and the invitations stay visible; the seats after it are no longer
    // asked.
    bool hasFreeSeat = false;
    for (int seat = 0; seat < config::getSeatTotal(model<OnlineModel>().getPlayType()); ++seat)
        hasFreeSeat = hasFreeSeat || seats.getUserInRealSeat(seat) == 0;
    m_privyMenu->inviteMenuVisible(hasFreeSeat);
}

void PrivyRoomComponent::updateHornNum() {
    m_privyMenu->updateHornNum(model<PropModel>().getPropNum(PropId::Horn));
}

// Creates the panel only when the slot is empty, and otherwise returns the one on show without
// refreshing its rules. The reference is good only until the panel is removed, so callers use it
// at once and do not keep it.
TableRulePannel& PrivyRoomComponent::createTableRulePannel() {
    if (!m_rulePannel) {
        m_rulePannel.show(LAYER::OverDialogs, make<TableRulePannel>(model<OnlineModel>().getPlayType(),
                                                                    model<PrivyModel>().getCustomRuleData()));
    }
    return *m_rulePannel.get();
}

void PrivyRoomComponent::updateTableRulePannel() {
    TableRulePannel& panel = createTableRulePannel();
    // Needed for a panel that was already there, which still shows the rules it was built with.
    panel.updateView(model<OnlineModel>().getPlayType(), model<PrivyModel>().getCustomRuleData());
    panel.moveInOut();
}

// With other players present the leave event goes out at once. The last player gets the dialog
// instead, whose confirm button carries the same event.
void PrivyRoomComponent::leave() {
    if (model<TableModel>().isOnlyOneInPrivy()) {
        m_onlyOneDialog.show(LAYER::Dialogs, make<PrivyOnlyOneDialog>());
    } else {
        dispatchEvent(EVT_LEAVE_GAME);
    }
}

// The platform changes only where the page is shared; the text, with the play type and the room
// number, is the same for both.
void PrivyRoomComponent::share(SocialPlatform platform) {
    const std::string text = engine::format("来%s进私人场房间号%d，和我一起麻翻天",
                                            config::getPlayTypeName(model<OnlineModel>().getPlayType()), roomNumber());
    PlatformFunction::sharePage(platform, SocialPageCategory::Common, text, "",
                                app->onlineParams->getDynamicRedirectLink("privyshare"));
}

void PrivyRoomComponent::inviteByHorn() {
    // Without a horn the click leads to buying one, and the invitation dialog is not opened.
    // Nothing is deducted here.
    if (model<PropModel>().getPropNum(PropId::Horn) < 1) {
        dispatchEvent(NTF_BUY_PROP, int{PropId::Horn});
    } else {
        appView->addTo(LAYER::Dialogs, make<HornPrivyInviteDialog>(roomNumber(), currentRoom()));
    }
}
