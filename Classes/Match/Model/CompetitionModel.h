#pragma once

#include "App/Framework/Model.h"
#include "Shared/Records/CompetitionRecords.h"

#include <string>
#include <vector>

// The tournaments on offer, the live state of the one that the player is in, and the player's past results.
class CompetitionModel : public Model {
public:
    static constexpr auto NAME = "CompetitionModel";

    CompetitionModel() : Model(NAME) {}

    using PropList = std::vector<QYPROPINFO>;

    // Keeps the address for prizes.
    void reset() override;

    // Only Changsha tournaments are kept.
    void setCompetitionCfg(std::vector<QYCOMPETITIONCFG> competitions);
    // The list for the hall: tournaments with real prizes are hidden until the player may see such prizes.
    std::vector<QYCOMPETITIONCFG> getCompetitionCfg() const;
    // An unknown id gives an empty record.
    QYCOMPETITIONCFG getCompetitionCfgById(int id) const;
    QYCOMPETITIONCFG getCurCompetitionCfg() const;
    bool competitionCfgEmpty() const { return m_competitions.empty(); }
    bool getHasRealAward() const;
    static bool getHasRealAward(const QYCOMPETITIONCFG& competition);

    // The prize of a finishing place of the current tournament; the champion's place is 1.
    QYCOMPETITIONCOSTCFG getRewardByRank(int place) const;
    PropList getRewardPropsByRank(int place) const;
    // The prize items of all places, and of the places after `place`.
    int getTotalNumsReward(int id) const { return getBehindRewardNums(id, 0); }
    int getBehindRewardNums(int id, int place) const;
    // A fee or a prize in words: spaced and with 万 for `display`, else as short as can be.
    static std::string getConditionDes(const QYCOMPETITIONCOSTCFG& entry, bool display);

    // Leaves out the fee in beans, which only the server checks.
    bool entrySatisfy(int id) const;
    static Money getMoneyOfMatch(const PropList& cost);
    static Money getCoinOfMatch(const PropList& cost);
    // Beans and coins always count as covered here.
    static bool entryPropSatisfy(const PropList& held, const PropList& required);
    static bool entryTicketSatisfy(const PropList& held, const PropList& required);

    int getCurCompetitionId() const { return m_live.competitionId; }
    void setCurCompetitionId(int id) { m_live.competitionId = id; }
    int getCurPlayerNum() const { return m_live.curPlayerNum; }
    void setCurPlayerNum(int players) { m_live.curPlayerNum = players; }
    int getTotalPlayerNum() const { return m_live.totalPlayerNum; }
    void setTotalPlayerNum(int players) { m_live.totalPlayerNum = players; }
    int getPlayingTableNum() const { return m_live.playingTableNum; }
    void setPlayingTableNum(int tables) { m_live.playingTableNum = tables; }

    const QYCOMPETITIONBOARDINFO& getCompetitionBoardInfo() const { return m_live.board; }
    void setCompetitionBoardInfo(const QYCOMPETITIONBOARDINFO& board) { m_live.board = board; }
    void resetCompeteBoardStatus() { m_live.board.competeStatus = COMPETE_STATUS::Unknown; }

    void setRankInfo(std::vector<QYCOMPETITIONRANKINFO> rows);
    const std::vector<QYCOMPETITIONRANKINFO>& getRankInfo() const { return m_live.ranks; }
    // Rank 0 when the player is not listed.
    QYCOMPETITIONRANKINFO getMyRankInfo() const;
    int getCompeteScore(UserId userId) const;

    void setCompetitionResult(QYCOMPETITIONRESULT result) { m_live.result = std::move(result); }
    // The tickets among the rewards get their names and icons from the player's props.
    QYCOMPETITIONRESULT getCompetitionResult() const;

    void setProcessSchedule(const QYPROCESSSCHEDULE& notice);
    const QYPROCESSSCHEDULE& getProcessSchedule() const { return m_live.schedule; }
    // The stage being played, with the number of the game.
    QYPROCESSCONFIG getCurProcessCfg() const;
    // The game just played and the game to come, as copies of their stages.
    std::vector<QYPROCESSCONFIG> getProcessCfgsBySchedule(const QYPROCESSSCHEDULE& schedule) const;

    void setMilitary(std::vector<QYCOMPETITIONRECORD> records);
    const std::vector<QYCOMPETITIONRECORD>& getMilitary() const { return m_military; }

    const QYPARTICIPANTINFO& getParticipantInfo() const { return m_participantInfo; }
    void setParticipantInfo(QYPARTICIPANTINFO info) { m_participantInfo = std::move(info); }

private:
    struct LiveState {
        int competitionId = kNoCompetition;
        int curPlayerNum = 0;
        int totalPlayerNum = 0;
        int playingTableNum = 0;
        QYCOMPETITIONBOARDINFO board;
        QYPROCESSSCHEDULE schedule;
        std::vector<QYCOMPETITIONRANKINFO> ranks;
        QYCOMPETITIONRESULT result;
    };

    void arrangeMilitary();

    std::vector<QYCOMPETITIONCFG> m_competitions;
    LiveState m_live;
    std::vector<QYCOMPETITIONRECORD> m_military;
    QYPARTICIPANTINFO m_participantInfo;
};
