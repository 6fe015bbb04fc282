#pragma once

#include "Game/View/Menus/TableMenu.h"

class BetButton;
class MammonButton;

// The buttons of the Changsha table, where the side features stand along the right edge.
class CSGameMenu : public TableMenu {
public:
    explicit CSGameMenu(Play play);

    void updateGuessFreeTip(bool visible) override;
    void updateGuessCardLight(bool visible) override;
    void updateBetButton() override;
    // This table never shows the god of wealth.
    void setMammonButtonVisible(bool) override { setMenuVisible(MENU::Mammon, false); }
    void updateMammonButton(std::int64_t deposit, std::int64_t cost) override;
    void hiddenBet(const std::string& text) override;
    void hiddenMammon(const std::string& text) override;

protected:
    void setRedPointVisible(MENU menu, bool visible) override;

private:
    void addCornerEntries(Play play);
    void addGuessCards();
    RefPtr<Node> guessCardsButton();
    Node* addRedPoint(MENU menu, Vec2 at);
    MammonButton& mammon();

    BetButton* m_bet = nullptr;
    // Made with the guessing entry.
    Node* m_guessLight = nullptr;
    Node* m_freeArrow = nullptr;
    std::map<MENU, Node*> m_redPoints;
};
