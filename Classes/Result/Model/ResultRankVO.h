#pragma once

#include <array>
#include <vector>

#include "ChangSha/Rules/SeatTiles.h"
#include "Engine/Core/Ref.h"
#include "Shared/Records/ResultRecords.h"
#include "Shared/Records/UserRecords.h"

std::vector<QYKONGCELL> toKongCells(const std::vector<QYTILEPATTERNITEM>& kongs);

// One player's breakdown of a finished hand: what the win, the chicks, the kongs and the missing suit brought in,
// and what each other seat cost ("minus"). It is worked out once and then only read. Seats are real seats, and
// whatever is absent reads as zero.
class ResultRankVO : public engine::Ref {
public:
    ResultRankVO(int seat, QYDISPLAYEDINFO player, QYRESULTDATA result, SeatTiles tiles);

    int getRealSeat() const { return m_seat; }
    const QYDISPLAYEDINFO& getPlayerInfo() const { return m_player; }
    const QYRESULTDATA& getResultData() const { return m_result; }
    const QYRESULTITEM& getResultItem() const { return m_item; }

    int getTotalScore() const { return m_item.total_score; }
    int getMoneyChg() const { return m_item.money_change; }
    int getMoneyState() const { return m_item.money_state; }
    bool getBust() const { return m_item.bust; }
    bool getHandReady() const { return m_item.hand_ready; }
    // The seat had declared a ready hand and had to pay for another's win.
    bool getKillReady() const { return judgeKillReady(); }
    bool judgeKillReady() const;

    const std::vector<int>& getHandTiles() const { return m_tiles.hand; }
    const std::vector<std::vector<int>>& getChowTiles() const { return m_tiles.chows; }
    const std::vector<int>& getPongTiles() const { return m_tiles.pongs; }
    std::vector<int> getKongTiles() const { return m_tiles.kongTiles(); }
    std::vector<QYKONGCELL> getKongCells() const { return toKongCells(m_tiles.kongs); }

    // Numbers of HU_TYPE or GBER_HU_TYPE, or QYHUDATA::kNoPattern.
    int getHuPattern() const { return m_huPattern; }
    int getReadyPattern() const { return m_readyPattern; }
    bool hasWon() const { return m_huPattern != QYHUDATA::kNoPattern; }
    // The hand lacked only one tile at the end, whether or not that was declared.
    bool wasReady() const { return m_readyPattern != QYHUDATA::kNoPattern; }
    int getWinHuScore() const { return m_winHuScore; }
    QYSTATSSCORE getMinusHu(int seat) const { return m_minusHu.of(seat); }
    int getTotalMinusHu() const { return m_minusHu.total(); }

    const std::vector<QYCHICKDATA>& getChickData() const { return m_chicks; }
    bool getChickCharge() const { return m_chickCharge; }
    bool getChickDuty() const { return m_chickDuty; }
    QYSTATSSCORE getScoreChick() const { return m_scoreChick; }
    QYSTATSSCORE getMinusChicks(int seat) const { return m_minusChicks.of(seat); }
    int getTotalMinusChicks() const { return m_minusChicks.total(); }
    // What the player's own chicks paid to a seat.
    int getContractChicks(int seat) const { return m_contractChicks.of(seat).score; }

    const std::vector<KONG_TYPE>& getKongType() const { return m_kongTypes; }
    QYSTATSSCORE getScoreKong() const { return m_scoreKong; }
    QYSTATSSCORE getMinusKongs(int seat) const { return m_minusKongs.of(seat); }
    int getTotalMinusKongs() const { return m_minusKongs.total(); }

    QYSTATSSCORE getScoreMissingSuit(MISSING_TYPE type) const;
    QYSTATSSCORE getMinusMissingSuitData(int seat, MISSING_TYPE type) const;

private:
    // At most one line for each seat.
    class Ledger {
    public:
        void add(const QYSTATSSCORE& line);
        QYSTATSSCORE of(int seat) const;
        int total() const;

    private:
        std::vector<QYSTATSSCORE> m_lines;
    };

    struct MissingSuit {
        QYSTATSSCORE score;
        Ledger minus;
    };

    void initHuData();
    void initChickData();
    void addOwnChick(const QYCHICKDATA& chick);
    void initKongData();
    void initMissingSuitData();

    // The sum of the changes that name this seat.
    int ownShare(const std::vector<QYSCORECHG>& changes) const;
    // Books each payment of this seat against `payee`.
    void addMinusData(Ledger& ledger, const std::vector<QYSCORECHG>& changes, int payee, int count) const;

    int m_seat;
    QYDISPLAYEDINFO m_player;
    QYRESULTDATA m_result;
    QYRESULTITEM m_item;
    SeatTiles m_tiles;

    int m_huPattern = QYHUDATA::kNoPattern;
    int m_readyPattern = QYHUDATA::kNoPattern;
    int m_winHuScore = 0;
    Ledger m_minusHu;

    std::vector<QYCHICKDATA> m_chicks;
    bool m_chickCharge = false;
    bool m_chickDuty = false;
    QYSTATSSCORE m_scoreChick;
    Ledger m_minusChicks;
    Ledger m_contractChicks;

    std::vector<KONG_TYPE> m_kongTypes;
    QYSTATSSCORE m_scoreKong;
    Ledger m_minusKongs;

    std::array<MissingSuit, 2> m_missingSuits;  // By MISSING_TYPE.
};

using GBERResultRankVO = ResultRankVO;
