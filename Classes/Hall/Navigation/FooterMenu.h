#pragma once

#include "Shared/Records/Basics.h"
#include "UI/Menus/CommonMenu.h"

class MoreMenu;

// The buttons of the bottom bar and its two pop-up panels. Which buttons it has depends on the scene and on the feature
// switches.
class FooterMenu : public CommonMenu {
public:
    explicit FooterMenu(SCENE scene);

    // Builds the buttons again from the switches as they are now, without any red marks.
    void updateMenu();
    void setMoreMenuRedPoint(MENU menu, bool visible);
    void setSmallGameMenuRedPoint(MENU menu, bool visible);
    void hideMorePannel();

private:
    bool hasQuickStart() const;
    std::vector<QYMENU> smallGames() const;
    void addButton(MENU menu, const RefPtr<CommonMenuItem>& button, Vec2 offset);

    SCENE m_scene;
    Node* m_holder;
    MoreMenu* m_smallGamesMenu = nullptr;
    MoreMenu* m_moreMenu = nullptr;
};
