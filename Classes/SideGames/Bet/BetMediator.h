#pragma once

#include "App/Framework/Mediator.h"
#include "Shared/Records/BetRecords.h"
#include "Shared/Records/HornRecords.h"

class BetHistoryLayer;
class BetLayer;

// Shows the lottery's board and dialogs, and keeps the board up to date.
class BetMediator : public Mediator {
public:
    static constexpr auto NAME = "BetMediator";

    BetMediator();

    void onRegister() override;

private:
    void onShowBoard(BET_GRADE grade);
    void onCloseBoard();
    void onUpdateView(const BetOutcome& outcome);
    void onNewHorn(const QYHORNINFO& horn);
    void onCheckAutoBet();
    // A handler that passes the event on to the board, if there is one.
    std::function<void()> toBoard(void (BetLayer::*operation)());

    ViewSlot<BetLayer> m_board;
    ViewSlot<BetHistoryLayer> m_history;
};
