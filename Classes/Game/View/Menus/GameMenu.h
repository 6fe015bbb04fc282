#pragma once

#include "Game/View/Menus/GameMoreMenu.h"
#include "Game/View/Menus/TableMenu.h"

// The buttons of the two-player and RoreDi-family tables, which keep the side features behind one "more" button.
class GameMenu : public TableMenu {
public:
    GameMenu();

    void setMenuVisible(MENU menu, bool visible) override;
    // Leaves only the chat and the listed buttons, which move up into the first places.
    void setTopMenuVisible(const std::vector<MENU>& shown);
    // For developers; no button is bound to it.
    static void onOfflineTest();

    void setMoreMenuPos(Vec2 position);
    void setMoreMenuVisible(bool visible) { m_more->setVisible(visible); }
    void hideMoreMenu() { m_more->hide(); }

    void updateGuessFreeTip(bool visible) override { setRedPointVisible(MENU::GuessCards, visible); }
    void updateGuessCardLight(bool visible) override { m_more->updateGuessCardLight(visible); }
    void updateBetButton() override { m_more->updateBetBtn(); }
    void setMammonButtonVisible(bool visible) override { setMenuVisible(MENU::Mammon, visible); }
    void updateMammonButton(std::int64_t deposit, std::int64_t cost) override {
        m_more->updateMammonButton(deposit, cost);
    }
    void hiddenBet(const std::string& text) override { m_more->hiddenBet(text); }
    void hiddenMammon(const std::string& text) override { m_more->hiddenMammon(text); }

protected:
    void setRedPointVisible(MENU menu, bool visible) override { m_more->setRedPointVisible(menu, visible); }

private:
    GameMoreMenu* m_more;
    std::vector<Vec2> m_places;
};
