#pragma once

#include "App/Framework/EventWrapper.h"

// A visit to a table of robots, under any rules. It seats the player, always on seat 0, and the robots, who stay for
// every hand of the visit.
class OfflineGameBase : public Ref, public EventWrapper, public TimeTick {
public:
    virtual void start() = 0;
    virtual void restart() { start(); }
    // Ends the timers and the listening, and empties the table.
    virtual void destroy();

protected:
    explicit OfflineGameBase(int seatCount) { updateSeats(seatCount); }

private:
    static void updateSeats(int seatCount);
};
