/*
 * Splits the table's buttons between the row and column kept by TableMenu and the entries behind
 * the "more" button. Visibility requests go to whichever of the two holds the id.
 */
#include "Game/View/Menus/GameMenu.h"

#include <algorithm>
#include <set>

#include "App/Framework/AppModel.h"
#include "Game/View/Screen.h"
#include "Shared/Events/OfflineGameEvents.h"
#include "SideGames/Model/BetModel.h"
#include "SideGames/Model/MammonModel.h"

namespace {

constexpr std::array kButtons{MENU::FunctionMenu, MENU::Ready,        MENU::ChangeTable,    MENU::Chat,
                              MENU::DuelMatch,    MENU::ResultDetail, MENU::CompetitionRank};

}  // namespace

GameMenu::GameMenu() : TableMenu(0.9f, Play::Online) {
    // Recorded before anything moves, as setTopMenuVisible() deals out these original places;
    // entries that are not made yet already have a position.
    for (const MENU menu : kButtons) m_places.push_back(getMenuPosition(menu));
    m_more = add(make<GameMoreMenu>(), {.anchor = Anchor::Right, .scale = screen::fit()});
    setMoreMenuPos(columnAt(80));
}

void GameMenu::setMenuVisible(MENU menu, bool visible) {
    if (m_more->hasEntry(menu)) return m_more->setMenuVisible(menu, visible);
    TableMenu::setMenuVisible(menu, visible);
}

void GameMenu::setTopMenuVisible(const std::vector<MENU>& shown) {
    auto place = m_places.begin();
    // The set yields ascending MENU values, so these, not the order of the caller's list, decide
    // who gets the next place. Each button takes at most one, so the places cannot run out.
    for (const MENU menu : std::set(kButtons.begin(), kButtons.end())) {
        const bool isListed = std::ranges::count(shown, menu) > 0;
        if (isListed) setMenuPosition(menu, *place++);
        // An unlisted chat button is left as it is.
        if (isListed || menu != MENU::Chat) setMenuVisible(menu, isListed);
    }
}

void GameMenu::onOfflineTest() {
    dispatchEvent(NTF_OFFLINE_TEST_DIALOG);
}

void GameMenu::setMoreMenuPos(Vec2 position) {
    m_more->setPosition(position);
    // The side games keep a copy of this point, so the button has to be moved through this method.
    const Vec2 middle = m_more->getBoundingBox().center();
    model<MammonModel>().setMammonButtonPos(middle);
    model<BetModel>().setBetButtonPos(middle);
}
