#pragma once

#include "Game/Mediator/TableComponent.h"

// Makes a table one of a matched room: the buttons that start a hand, change the table or leave, the wait for company,
// and the stakes in the corner.
class MatchedRoomComponent : public TableComponent {
public:
    explicit MatchedRoomComponent(TableMediator& table);

    // Shows or hides the buttons between two hands.
    virtual void updateReady(bool ready);

    void onMenuClick(MENU menu) override;
    void onUpdateProcess(const ProcessStep& process) override;
    void onRemoveResult() override;

protected:
    static bool isDuel();
    static bool isJoined();

    // The player has asked for a hand: no button is left to tap.
    void hideButtons();
    virtual void showStakes();
    virtual void showWaitTableTip();
    // The player was still at a table when the last result was closed.
    bool wasJoinedAtResult() const { return m_wasJoinedAtResult; }

private:
    void showRoom();
    void onMatchTable(int code);
    void onMatchTableTip(MATCH_TIP tip);
    void onReadyGame(int code);

    bool m_isResultClosed = false;
    bool m_wasJoinedAtResult = false;
};
