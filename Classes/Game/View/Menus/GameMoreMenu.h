#pragma once

#include "UI/Menus/CommonMenu.h"

class BetButton;
class CommonPop;
class MammonButton;

// The "more" button and the row of side features that pops up from it. It always holds the lottery, the god of wealth
// and card guessing, shown or not.
class GameMoreMenu : public CommonMenu {
public:
    GameMoreMenu();

    bool hasEntry(MENU menu) const { return getMenuItem<Node>(menu) != nullptr; }
    // A change closes the row; without any entry shown the button goes too.
    void setMenuVisible(MENU menu, bool visible);
    void setRedPointVisible(MENU menu, bool visible);
    // Closes the row.
    void hide();

    void updateBetBtn();
    void showMammonOutline();
    void updateMammonButton(std::int64_t deposit, std::int64_t cost);
    void updateGuessCardLight(bool visible) { m_guessLight->setVisible(visible); }
    // The news shows at its entry, or beside the button while the row is closed.
    void hiddenBet(const std::string& text);
    void hiddenMammon(const std::string& text);

protected:
    void onMenuClick(MENU menu) override;
    bool onTouchBegan(const Touch& touch) override;

private:
    void addEntry(const QYMENUVISIBLE& entry);
    void resetMenuPos(float margin);
    void panelAction();
    bool isBusy() const { return m_panel->hasActions(); }

    std::vector<Node*> m_entries;
    Node* m_panel;
    NineSlice* m_background;
    BetButton* m_bet = nullptr;
    MammonButton* m_mammon = nullptr;
    Node* m_guessLight;
    CommonPop* m_notices;
};
