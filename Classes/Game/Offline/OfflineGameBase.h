#pragma once

#include "App/Framework/EventWrapper.h"
#include "Shared/Records/TableRecords.h"

// A visit to a table of robots, under any rules. It seats the player, always on seat 0, and the robots, who stay for
// every hand of the visit.
class OfflineGameBase : public Ref, public EventWrapper, public TimeTick {
public:
    virtual void start() = 0;
    virtual void restart() { start(); }
    // Ends the timers and the listening, and empties the table.
    virtual void destroy();

    static void updateProcess(PROCESS step, int countdown = kNoCountdown, int seat = kNoSeat);

protected:
    explicit OfflineGameBase(int seatCount) { updateSeats(seatCount); }

    // The hand is over: the table hears it, the timers end and the offline hands count one more.
    void closeHand();

private:
    static void updateSeats(int seatCount);
};
