/*
 * Links the god of wealth's events to the table's menu. The button appears outside duels and only
 * where betting is enabled, and it shows the figures of the primary level.
 */
#include "Game/Mediator/Extras/MammonEntryComponent.h"

#include "App/Model/Profile.h"
#include "Game/Mediator/TableMediator.h"
#include "Game/Model/OnlineModel.h"
#include "Game/View/Menus/TableMenu.h"
#include "Shared/Events/MammonEvents.h"
#include "SideGames/Model/MammonModel.h"

MammonEntryComponent::MammonEntryComponent(TableMediator& table) : TableComponent(table) {
    TableMenu* menu = &table.menu();
    addEventListener(NTF_MAMMON_BUTTON_SHOW, [menu] {
        menu->setMammonButtonVisible(!model<OnlineModel>().getDuelMatch() && profile::isBetEnabled());
    });
    addEventListener(NTF_MAMMON_BUTTON_UPDATE, [menu] {
        const QYMAMMONCONFIG lowest = model<MammonModel>().getConfig(MAMMON_TYPE::Primary);
        menu->updateMammonButton(lowest.savemoney, lowest.cost);
    });
    addEventListener(NTF_MAMMON_HIDE, [menu](const std::string& prize) { menu->hiddenMammon(prize); });
    // Sent last, so that the listeners are in place when the answer comes.
    dispatchEvent(EVT_MAMMON_CONFIG, RequestMode::Silent);
}
