#pragma once

#include <functional>
#include <map>
#include <vector>

#include "Shared/Records/ResultRecords.h"

// The tile that is always a chick.
inline constexpr int kOneBamboo = 16;

// What an offline RoreDi-family hand has gathered for its settlement.
struct HandFacts {
    int bankerSeat = 0;
    int chickTile = kNoTile;
    int firer = kNoSeat;
    bool selfDrawn = false;
    WIN_TYPE winType = WIN_TYPE::None;
    RESULT_TYPE resultType = RESULT_TYPE::None;
    QYCHICKDATA specialChick;
    std::vector<QYCHICKDATA> heldChicks;
    std::vector<QYCHICKDATA> discardedChicks;
    std::vector<QYCHICKDATA> turnChicks;
    std::vector<QYHUDATA> huDatas;  // By seat.
    std::map<int, std::vector<QYKONGDATA>> kongDatas;
    std::map<int, bool> declaredReady;
    std::vector<int> missingAtChoice;  // The seats that held none of the suit when they chose it.
    std::map<int, int> missingLeft;    // The tiles of its missing suit that each seat still holds.
};

// Works out who pays whom for the win, the kongs, the chicks and the missing suit.
class RuleResult {
public:
    RuleResult(HandFacts facts, int seatTotal) : m_facts(std::move(facts)), m_seatTotal(seatTotal) {}

    QYRESULTDATA getResult() const;

    // The seat's win data, or an empty one.
    QYHUDATA getHuData(int seat) const;
    // Whether the hand went to a discard after a kong, or to a robbed kong.
    bool isAllFireStatus() const { return static_cast<int>(m_facts.winType) < static_cast<int>(WIN_TYPE::AfterKong); }
    bool isAllReady() const;
    bool isAllNotReady() const;
    static int getScoreChgs(int seat, const std::vector<QYSCORECHG>& lines);

private:
    using Lines = std::vector<QYSCORECHG>;

    bool hasWon(int seat) const { return getHuData(seat).hasWon(); }
    bool isReady(int seat) const { return hasWon(seat) || getHuData(seat).ready_pattern != QYHUDATA::kNoPattern; }
    bool isHandReady(int seat) const { return m_facts.declaredReady.contains(seat) && m_facts.declaredReady.at(seat); }
    // Who feeds a win with a kong collects nothing for kongs and chicks.
    bool isAllFire(int seat) const;
    bool collects(int seat) const { return isReady(seat) && !isAllFire(seat); }

    // A line for every other seat that has an amount to pay, or to get if it is negative, then the seat's own.
    Lines settle(int seat, const std::function<int(int other)>& amountFrom) const;
    Lines collect(int seat, int amount) const;

    void settleWin(QYRESULTDATA& result) const;
    void settleDrawnGame(QYRESULTDATA& result) const;
    Lines winLines(int seat) const;
    Lines kongLines(const QYKONGDATA& kong) const;
    Lines discardedChickLines(int owner, int amount) const;
    Lines dutyChickLines(const QYCHICKDATA& chick, int amount) const;
    std::vector<QYCHICKDATA> scoreChicks() const;
    std::vector<QYMISSINGDATA> scoreMissingSuits() const;
    int nextBanker() const;

    HandFacts m_facts;
    int m_seatTotal;
};
