#pragma once

#include "App/Framework/EventWrapper.h"
#include "Shared/Records/CompetitionRecords.h"

// The player's session with a tournament: it keeps the models in step with the server, tells the screens, and sends the
// requests to leave and to quit. The hands themselves go through the ordinary game channel.
class CompetitionGame : public EventWrapper {
public:
    CompetitionGame();

    void join(int result, int competitionId);
    void leave(int result);
    void quit(int result);

    void dealCompetitionSchedule(const QYPROCESSSCHEDULE& schedule);
    void dealCompetitionResult(const QYCOMPETITIONRESULT& result);
    void dealCurPlayerNum(int count);
    void dealCompetitionRank(const std::vector<QYCOMPETITIONRANKINFO>& rows);
    // The way back into a running tournament, from any screen, with the table that came before it.
    void dealCompetitionBoardInfo(const QYCOMPETITIONBOARDINFO& board);
    void dealCurPlayingTableNum(int count);
};
