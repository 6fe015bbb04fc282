#pragma once

#include "Net/Socket/Services/CommonService.h"
#include "Net/Socket/Services/MatchServiceDelegate.h"
#include "Shared/Records/Basics.h"

// Asks the server for a seat at a table.
class MatchService : public DelegatingService<MatchServiceDelegate> {
public:
    void SendMatchTable(int roomId);
    // The form that a duel match uses.
    void SendMatchTable(PLAY_TYPE playType, int roomId);

private:
    void ConfigureMsgs() override;
};
