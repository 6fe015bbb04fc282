/*
 * Checks how one seat's view of a finished hand is added up from the raw result: what it gained,
 * what it paid to another seat, and whether its ready hand was killed. The tests share the hand
 * from `wonHand`, and `rankOf` builds the view of one seat from it.
 */
#include "Result/Model/ResultRankVO.h"

#include <gtest/gtest.h>

namespace {

engine::RefPtr<ResultRankVO> rankOf(int seat, const QYRESULTDATA& result) {
    return engine::make<ResultRankVO>(seat, QYDISPLAYEDINFO{}, result, SeatTiles{});
}

// Seat 1 wins on the discard of seat 0; seats 0 and 2 had declared ready hands.
QYRESULTDATA wonHand() {
    // Each change list pairs seats with their gain or loss and sums to zero, as -5 - 3 + 8 does
    // for the first chick.
    return {
        .firer_seat = 0,
        .items = {{.seat = 0, .hand_ready = true, .hu_data = {.hu_seat = 0}},
                  {.seat = 1, .hu_data = {.hu_pattern = 1, .hu_seat = 1, .hu_changes = {{1, 15}, {0, -15}}}},
                  {.seat = 2, .hand_ready = true, .hu_data = {.hu_seat = 2}}},
        .chicks = {{CHICK_TYPE::Duty, 1, 0, 3, {{0, -5}, {2, -3}, {1, 8}}},
                   {CHICK_TYPE::Turn, 1, kNoSeat, 2, {{0, -2}, {2, -2}, {1, 4}}},
                   {CHICK_TYPE::OneBamboo, 0, kNoSeat, 1, {{1, 1}, {2, 0}, {0, -1}}}},
        .kongs = {{KONG_TYPE::Exposed, 1, 0, {{1, 1}, {0, -1}}}, {KONG_TYPE::Concealed, 1, 1, {}}},
        .missings = {{MISSING_TYPE::Original, 1, {{0, -2}, {1, 2}}}, {MISSING_TYPE::Checked, 0, {{1, 3}, {0, -3}}}},
    };
}

TEST(ResultRankVO, SumsWhatTheWinnerGained) {
    const auto winner = rankOf(1, wonHand());
    EXPECT_EQ(winner->getWinHuScore(), 15);
    // 8 + 4 points from 3 + 2 chicks. The third entry belongs to seat 0, so the point it brings
    // seat 1 is left out.
    EXPECT_EQ(winner->getScoreChick(), (QYSTATSSCORE{0, 12, 5}));
    // Both kongs are counted, though the concealed one moved no points.
    EXPECT_EQ(winner->getScoreKong(), (QYSTATSSCORE{0, 1, 2}));
    EXPECT_EQ(winner->getScoreMissingSuit(MISSING_TYPE::Original).score, 2);
    EXPECT_EQ(winner->getScoreMissingSuit(MISSING_TYPE::Checked).score, 3);
    EXPECT_EQ(winner->getTotalMinusChicks() + winner->getTotalMinusKongs() + winner->getTotalMinusHu(), 0);
}

TEST(ResultRankVO, BooksEachPaymentAgainstTheSeatThatGotIt) {
    const auto firer = rankOf(0, wonHand());
    EXPECT_EQ(firer->getMinusHu(1), (QYSTATSSCORE{1, -15, 0}));
    // -5 - 2, again without seat 0's own entry.
    EXPECT_EQ(firer->getMinusChicks(1), (QYSTATSSCORE{1, -7, 5}));
    // One kong, not two: the concealed one charged seat 0 nothing.
    EXPECT_EQ(firer->getMinusKongs(1), (QYSTATSSCORE{1, -1, 1}));
    EXPECT_EQ(firer->getMinusMissingSuitData(1, MISSING_TYPE::Original).score, -2);
    EXPECT_EQ(firer->getMinusMissingSuitData(1, MISSING_TYPE::Checked).score, -3);
    EXPECT_EQ(firer->getContractChicks(1), 1);
    EXPECT_EQ(firer->getMinusHu(2), QYSTATSSCORE{});
    EXPECT_TRUE(firer->getChickDuty());
}

TEST(ResultRankVO, AReadyHandIsKilledOnlyWhenItPaysForTheWin) {
    QYRESULTDATA result = wonHand();
    EXPECT_TRUE(rankOf(0, result)->getKillReady());
    EXPECT_FALSE(rankOf(2, result)->getKillReady());
    // With no firer, seat 2 counts as paying although `hu_changes` still names seat 0 as the only
    // payer: the answer follows `firer_seat`.
    result.firer_seat = kNoSeat;
    EXPECT_TRUE(rankOf(2, result)->getKillReady());
    result.result_type = RESULT_TYPE::NoWinner;
    EXPECT_FALSE(rankOf(2, result)->getKillReady());
}

}  // namespace
