#pragma once

class ACKJoinCompete;
class ACKLeaveCompete;
class ACKQuitCompete;
class NTFCompeteBoardInfo;
class NTFCompeteResult;
class NTFCompeteSchedule;
class NTFPlayersChg;
class NTFPlayingTables;
class NTFRankInfo;

// Hears what the server says about a tournament. The calls come on the main thread, and a message lasts only as long
// as its call.
class CompetitionServiceDelegate {
public:
    virtual void OnACKJoinCompete(const ACKJoinCompete&) {}
    virtual void OnACKLeaveCompete(const ACKLeaveCompete&) {}
    virtual void OnNTFPlayersChg(const NTFPlayersChg&) {}
    virtual void OnNTFRankInfo(const NTFRankInfo&) {}
    virtual void OnACKQuitCompete(const ACKQuitCompete&) {}
    virtual void OnNTFCompeteSchedule(const NTFCompeteSchedule&) {}
    virtual void OnNTFCompeteResult(const NTFCompeteResult&) {}
    virtual void OnNTFCompeteBoardInfo(const NTFCompeteBoardInfo&) {}
    virtual void OnNTFPlayingTables(const NTFPlayingTables&) {}

protected:
    ~CompetitionServiceDelegate() = default;
};
