#pragma once

#include "Net/Socket/Services/CommonService.h"
#include "Net/Socket/Services/CompetitionServiceDelegate.h"
#include "Shared/Records/Basics.h"

// Enters and leaves tournaments, and reports how they go.
class CompetitionService : public DelegatingService<CompetitionServiceDelegate> {
public:
    void SendJoinCompetition(UserId userId, int competitionId);
    // Leaving is for the waiting room, quitting for a tournament that is under way.
    void SendLeaveCompetition();
    void SendQuitCompetition();

private:
    void ConfigureMsgs() override;
};
