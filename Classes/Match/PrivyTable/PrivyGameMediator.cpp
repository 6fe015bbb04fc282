/*
 * Turns an ordinary table and a Changsha table into private-room tables by adding the same set of
 * components to both. In each class the base registration runs first, then makePrivate; menu
 * clicks likewise pass through the base before the result button is handled.
 */
#include "Match/PrivyTable/PrivyGameMediator.h"

#include "Game/Mediator/Extras/ShareRewardComponent.h"
#include "Game/Mediator/Extras/TableExtras.h"
#include "Game/View/Menus/GameMenu.h"
#include "Game/View/Screen.h"
#include "Match/PrivyTable/PrivyRoomComponent.h"
#include "Match/PrivyTable/SeriesComponent.h"
#include "Result/Common/ResultScreen.h"
#include "Shared/Events/ResultEvents.h"

namespace {

void makePrivate(TableMediator& table) {
    addTableExtras(table, 0);
    table.addComponent<ShareRewardComponent>();
    // This component works on the table's menu and room info as soon as it is constructed, so it
    // is added after the base registration.
    table.addComponent<PrivyRoomComponent>();
    table.addComponent<SeriesComponent>();
}

}  // namespace

void PrivyGameMediator::onRegister() {
    GameMediator::onRegister();
    // The column of buttons moves up to make room for the invitations.
    const Vec2 column{screen::width() - screen::x(5), screen::height() * 0.23f};
    menu().setMenuPosition(MENU::Chat, column + Vec2{0, screen::fit(75)});
    gameMenu().setMoreMenuPos(column + Vec2{0, screen::fit(150)});
    makePrivate(*this);
}

void PrivyGameMediator::onMenuClick(MENU menu) {
    GameMediator::onMenuClick(menu);
    auto* detail = resultDetail();
    // The detail view is added only while it has no parent, so repeated clicks do not add it
    // twice.
    if (menu == MENU::ResultDetail && detail && !detail->getParent()) appView->addTo(LAYER::Results, detail);
}

void CSPrivyGameMediator::onRegister() {
    CSGameMediator::onRegister();
    makePrivate(*this);
}

void CSPrivyGameMediator::onMenuClick(MENU menu) {
    CSGameMediator::onMenuClick(menu);
    if (menu == MENU::ResultDetail) dispatchEvent(NTF_GAME_RESULT, RESULT_TYPE::None);
}
