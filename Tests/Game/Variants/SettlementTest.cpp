/*
 * Checks how a finished four-seat hand is settled: each table row sets up a HandFacts, hands it to
 * RuleResult and carries the scores or the next banker that must come out. The first test goes
 * through scoresOf, which completes the facts its cases share, while the second fills them in its
 * own loop because there the winners vary.
 */
#include <gmock/gmock.h>

#include "Game/Variants/Offline/RuleResult.h"

namespace {

constexpr int kNone = QYHUDATA::kNoPattern;
constexpr int kPlain = static_cast<int>(HU_TYPE::Plain);
constexpr int kAllPongs = static_cast<int>(HU_TYPE::AllPongs);

// Seat 0 has won a plain hand, seat 1 waits for all pongs, and the others are not ready.
std::vector<int> scoresOf(HandFacts facts) {
    // The win type alone decides whether seat 0 has won, so the result type and seat 0's pattern
    // cannot contradict each other.
    const bool isWon = facts.winType != WIN_TYPE::None;
    facts.resultType = isWon ? RESULT_TYPE::Win : RESULT_TYPE::NoWinner;
    // This holds for a hand that nobody won, too.
    facts.selfDrawn = facts.firer == kNoSeat;
    facts.huDatas = {{isWon ? kPlain : kNone, kPlain, 0}, {kNone, kAllPongs, 1}, {.hu_seat = 2}, {.hu_seat = 3}};
    std::vector<int> scores;
    for (const QYRESULTITEM& item : RuleResult(facts, 4).getResult().items) scores.push_back(item.total_score);
    return scores;
}

TEST(RoreDiSettlement, PaysForWinsKongsAndChicks) {
    using enum WIN_TYPE;
    const struct {
        const char* name;
        HandFacts facts;
        // One score for each seat, adding up to zero: a plain self-drawn win takes 2 from each of
        // three seats, which makes 6.
        std::vector<int> scores;
    } cases[] = {
        {"self-drawn", {.winType = SelfDrawn}, {6, -2, -2, -2}},
        {"declared ready", {.winType = SelfDrawn, .declaredReady = {{0, true}, {1, true}}}, {43, -21, -11, -11}},
        {"earthly draw", {.winType = Earthly}, {63, -21, -21, -21}},
        {"after a kong, drawn", {.winType = AfterKong}, {15, -5, -5, -5}},
        {"the kong bonus needs a drawn tile", {.firer = 1, .winType = AfterKong}, {1, -1, 0, 0}},
        {"the hot-shot bonus needs a discard", {.winType = HotShot}, {6, -2, -2, -2}},
        {"a hot shot loses its kong",
         {.firer = 1, .winType = HotShot, .kongDatas = {{1, {{KONG_TYPE::Added, 1, 1}}}}},
         {2, -2, 0, 0}},
        {"only ready seats score kongs",
         {.firer = 3,
          .winType = Discard,
          .kongDatas = {{1, {{KONG_TYPE::Concealed, 1, 1}}}, {2, {{KONG_TYPE::Added, 2, 2}}}}},
         {-1, 6, -2, -3}},
        {"golden charge chick, not ready",
         {.chickTile = kOneBamboo, .firer = 3, .winType = Discard, .specialChick = {CHICK_TYPE::Charge, 2, kNoSeat, 1}},
         {7, 6, -12, -1}},
        {"duty chick", {.firer = 3, .winType = Discard, .specialChick = {CHICK_TYPE::Duty, 1, 2, 3}}, {-2, 11, -5, -4}},
        {"duty extra that nobody takes",
         {.firer = 3, .winType = Discard, .specialChick = {CHICK_TYPE::Duty, 2, 3, 3}},
         {4, 3, -8, -1}},
        {"missing suits are not summed",
         {.firer = 3, .winType = Discard, .missingAtChoice = {1}, .missingLeft = {{2, 3}}},
         {1, 0, 0, -1}},
        {"the wall ran out", {}, {2, 10, -6, -6}},
    };
    for (const auto& each : cases) EXPECT_EQ(scoresOf(each.facts), each.scores) << each.name;
}

// Seat 2 is both banker and firer. Counting on from it gives 3, 0, 1, so winners 1 and 3 make seat
// 3 the banker, and winners 0 and 1 make it seat 0. With three winners or none it is seat 2.
TEST(RoreDiSettlement, HandsTheBankOnToTheFirstWinnerAfterTheBanker) {
    const struct {
        std::vector<int> winners;
        RESULT_TYPE resultType;
        int nextBanker;
    } cases[] = {
        {{1}, RESULT_TYPE::Win, 1},       {{1, 3}, RESULT_TYPE::Win, 3},  {{0, 1}, RESULT_TYPE::Win, 0},
        {{0, 1, 3}, RESULT_TYPE::Win, 2}, {{}, RESULT_TYPE::NoWinner, 2},
    };
    for (const auto& each : cases) {
        HandFacts facts{.bankerSeat = 2, .firer = 2, .winType = WIN_TYPE::Discard, .resultType = each.resultType};
        // The entries go in by seat, so that a winner's seat is also its index below.
        for (int seat = 0; seat < 4; ++seat) facts.huDatas.push_back({.hu_seat = seat});
        for (const int seat : each.winners) facts.huDatas[seat].hu_pattern = kPlain;
        const QYRESULTDATA result = RuleResult(facts, 4).getResult();
        EXPECT_EQ(result.nextBanker, each.nextBanker) << testing::PrintToString(each.winners);
        // Without a chick tile the list holds a single kNoTile and is not empty.
        EXPECT_EQ(result.chick_ids, std::vector{kNoTile});
    }
}

}  // namespace
