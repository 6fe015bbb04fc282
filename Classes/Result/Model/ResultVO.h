#pragma once

#include <vector>

#include "Result/Model/ResultRankVO.h"
#include "Shared/Records/TableRecords.h"

// A finished hand of any rule set but Changsha, as its result screens read it.
class ResultVO : public engine::Ref {
public:
    // Why the series or the table has ended.
    enum class Reason { Escaped = 0, Bust = 1, SeriesOver = 2 };

    using Ranks = std::vector<engine::RefPtr<ResultRankVO>>;

    // What the screens need beyond the result record.
    struct Circumstances {
        int huTile = kNoTile;
        int roomBasePoint = 0;
        int roomCost = 0;  // The player's own.
        std::vector<Reason> reasons;
        SeriesProgress series;
    };

    ResultVO(QYRESULTDATA result, Ranks ranks, Circumstances circumstances)
        : m_result(std::move(result)), m_ranks(std::move(ranks)), m_circumstances(std::move(circumstances)) {}

    // The player's own breakdown comes first. A result without items has none at all.
    const Ranks& getResultRanks() const { return m_ranks; }
    // The breakdown of a real seat, or null.
    ResultRankVO* getRankVO(int seat) const {
        for (const auto& rank : m_ranks) {
            if (rank->getRealSeat() == seat) return rank;
        }
        return nullptr;
    }

    bool isOwnWin() const {
        return getResultType() == RESULT_TYPE::Win && !m_ranks.empty() && m_ranks.front()->hasWon();
    }

    const std::vector<int>& getChickIds() const { return m_result.chick_ids; }
    int getBankSeat() const { return m_result.banker_seat; }
    int getFirerSeat() const { return m_result.firer_seat; }
    WIN_TYPE getWinType() const { return m_result.win_type; }
    RESULT_TYPE getResultType() const { return m_result.result_type; }
    bool getTemporary() const { return m_result.temporary; }
    bool getDuelRelive() const { return m_result.duel_relive; }

    int getHuTile() const { return m_circumstances.huTile; }
    int getRoomBasePoint() const { return m_circumstances.roomBasePoint; }
    int getRoomCost() const { return m_circumstances.roomCost; }
    const std::vector<Reason>& getReason() const { return m_circumstances.reasons; }
    int getTotalSchedule() const { return m_circumstances.series.total; }
    int getCurrentSchedule() const { return m_circumstances.series.current; }

private:
    QYRESULTDATA m_result;
    Ranks m_ranks;
    Circumstances m_circumstances;
};

using GBERResultVO = ResultVO;
