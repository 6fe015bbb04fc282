#pragma once

#include "UI/Menus/CommonMenu.h"

class ChatButton;
class CompetitionRankButton;
class DropDownMenu;

// The buttons that every table has around its tiles. They only report their clicks; the mediators show and hide them.
// Where the entries of the side features go is each table's own matter. An id without a button is ignored. An entry
// that is hidden until a step of a hand shows it is made only then, as many tables never show some of them.
class TableMenu : public CommonMenu {
public:
    // An online table offers the chat, the tasks and the lottery. A table against robots never shows their buttons,
    // and has none.
    enum class Play { Online, Offline };

    virtual void setMenuVisible(MENU menu, bool visible);
    void setMenuPosition(MENU menu, Vec2 position);
    Vec2 getMenuPosition(MENU menu) const;
    // Graying the chat button starts its cooldown instead.
    void setMenuGray(MENU menu, bool gray);
    // Puts a new button, shown, in the place of an id's old one.
    void updateMenu(MENU menu, const RefPtr<Button>& button, Vec2 position);

    // A seated player gets ready or changes the table; any other starts the game.
    void updateReadyMenuShow(bool isSeated);
    void updateReady(bool visible) { setMenuVisible(MENU::Ready, visible); }
    void updateChangeAndReady(bool canChange, bool canGetReady);
    void updateDuelMatchMenu(bool isSeated, bool asStart);

    void setFuncMenuFold();
    void setFuncSetMenuVisible(bool visible) { setMenuVisible(MENU::FunctionMenu, visible); }
    void setCompetitionRankBtnVisible(bool visible) { setMenuVisible(MENU::CompetitionRank, visible); }
    void updateCompetitionRankBtn(int rank, int total);

    void updateTaskRedFlag(bool visible) { setRedPointVisible(MENU::Tasks, visible); }
    void updateBetRedFlag(bool visible) { setRedPointVisible(MENU::Bet, visible); }
    void updateSevenRedFlag(bool visible) { setRedPointVisible(MENU::SevenDaysGifts, visible); }
    virtual void updateGuessFreeTip(bool visible) = 0;
    virtual void updateGuessCardLight(bool visible) = 0;

    void setBetMenuVisible(bool visible) { setMenuVisible(MENU::Bet, visible); }
    virtual void updateBetButton() = 0;
    virtual void setMammonButtonVisible(bool visible) = 0;
    virtual void updateMammonButton(std::int64_t deposit, std::int64_t cost) = 0;
    // The news of a lottery spin or a god-of-wealth draw that ended unseen.
    virtual void hiddenBet(const std::string& text) = 0;
    virtual void hiddenMammon(const std::string& text) = 0;

protected:
    TableMenu(float chatScale, Play play);

    virtual void setRedPointVisible(MENU menu, bool visible) = 0;

    // The place in the column at the right edge, so far above the chat button.
    static Vec2 columnAt(float rise);

    // Known to getMenuPosition() at once, and made hidden when it is first shown or changed.
    void addHiddenEntry(MENU menu, std::function<RefPtr<Node>()> make, Vec2 position);
    // The entry's button, made now if it was still waiting to be.
    Node* madeEntry(MENU menu);

private:
    struct HiddenEntry {
        std::function<RefPtr<Node>()> make;
        Vec2 position;
    };

    void addStartButton(MENU menu);
    CompetitionRankButton& rank();

    RefPtr<DropDownMenu> m_functionTab;
    RefPtr<ChatButton> m_chat;
    std::map<MENU, HiddenEntry> m_hidden;
};
