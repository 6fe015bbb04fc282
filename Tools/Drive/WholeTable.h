#pragma once

#include "Game/Mediator/TableMediator.h"
#include "Tools/Drive/StagedTable.h"

// A staged table with everything around its tiles, and a player in each seat.
class WholeTable : public StagedTable {
public:
    // Without a mediator the table gets the plain one of its play type.
    WholeTable(Driver& game, PLAY_TYPE playType, RefPtr<TableMediator> mediator = nullptr);

    TableMediator* operator->() const { return m_mediator; }

    // Starts a hand and skips to where the hands stand, with so many discards before each seat.
    void start(int discards = 0);
    static void step(PROCESS step, int countdown = kNoCountdown, int seat = kNoSeat);
    // Offers the options with the player's hand as it is.
    void offer(const std::vector<std::pair<OPT_TYPE, Tiles>>& options) const;

private:
    RefPtr<TableMediator> m_mediator;
};
