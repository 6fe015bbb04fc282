#include "Game/View/Menus/GameMenu.h"

#include "App/Framework/AppModel.h"
#include "Game/View/Screen.h"
#include "SideGames/Model/BetModel.h"
#include "SideGames/Model/MammonModel.h"

GameMenu::GameMenu() : TableMenu(0.9f) {
    m_more = add(make<GameMoreMenu>(), {.anchor = Anchor::Right, .scale = screen::fit()});
    setMoreMenuPos(columnAt(80));
}

void GameMenu::setMenuVisible(MENU menu, bool visible) {
    if (m_more->hasEntry(menu)) return m_more->setMenuVisible(menu, visible);
    TableMenu::setMenuVisible(menu, visible);
}

void GameMenu::setMoreMenuPos(Vec2 position) {
    m_more->setPosition(position);
    const Vec2 middle = m_more->getBoundingBox().center();
    model<MammonModel>().setMammonButtonPos(middle);
    model<BetModel>().setBetButtonPos(middle);
}
