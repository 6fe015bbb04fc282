#pragma once

#include "Game/Model/SocketChannel.h"
#include "Match/Competition/CompetitionGame.h"
#include "Net/Socket/Services/CompetitionServiceDelegate.h"

// Turns the server's tournament messages into records for the session. One channel serves a whole login.
class CompetitionChannel : public SocketChannel, public CompetitionServiceDelegate {
public:
    void attach() override;
    void detach() override;

    void DoJoinCompetitionGame(int competitionId);

private:
    void OnACKJoinCompete(const ACKJoinCompete& message) override;
    void OnACKLeaveCompete(const ACKLeaveCompete& message) override;
    void OnNTFPlayersChg(const NTFPlayersChg& message) override;
    void OnNTFRankInfo(const NTFRankInfo& message) override;
    void OnACKQuitCompete(const ACKQuitCompete& message) override;
    void OnNTFCompeteSchedule(const NTFCompeteSchedule& message) override;
    void OnNTFCompeteResult(const NTFCompeteResult& message) override;
    void OnNTFCompeteBoardInfo(const NTFCompeteBoardInfo& message) override;
    void OnNTFPlayingTables(const NTFPlayingTables& message) override;

    CompetitionGame m_game;
};
