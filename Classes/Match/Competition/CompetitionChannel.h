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

    // A notice of a tournament under way is dropped while the player is in none. A board notice, which sets a
    // tournament up, is taken whenever it names a tournament and the rules of its tables. The fields that a message
    // leaves out read as their defaults.
    void OnACKJoinCompete(const ACKJoinCompete& message) override;
    void OnACKLeaveCompete(const ACKLeaveCompete& message) override;
    void OnNTFPlayersChg(const NTFPlayersChg& message) override;
    void OnNTFRankInfo(const NTFRankInfo& message) override;
    void OnACKQuitCompete(const ACKQuitCompete& message) override;
    void OnNTFCompeteSchedule(const NTFCompeteSchedule& message) override;
    void OnNTFCompeteResult(const NTFCompeteResult& message) override;
    void OnNTFCompeteBoardInfo(const NTFCompeteBoardInfo& message) override;
    void OnNTFPlayingTables(const NTFPlayingTables& message) override;

private:
    CompetitionGame m_game;
};
