#include <gmock/gmock.h>

#include "ChangSha/Rules/CSMJCardUtil.h"
#include "ChangSha/Rules/CSScoring.h"
#include "Shared/Records/ResultRecords.h"

using Tiles = std::vector<int>;
using testing::ElementsAre;
using enum CS_HU_TYPE;

namespace {

std::vector<int> scoresOf(const std::vector<QYCSRESULTEITEM>& lines) {
    std::vector<int> scores;
    for (const QYCSRESULTEITEM& line : lines) scores.push_back(line.score);
    return scores;
}

}  // namespace

TEST(Deal, FillsTheEmptySeatsFromTheBankerOnAndLeavesTheRestInTheWall) {
    const Tiles shuffled = CSMJCardUtil::ShuffledWall(7);
    ASSERT_EQ(shuffled.size(), 108u);

    std::map<int, Tiles> hands{{0, {1, 2, 3}}};
    Tiles wall;
    CSMJCardUtil::DealCard(2, hands, wall, 4, shuffled);
    // Seat 0 keeps its tiles; seats 2, 3 and 1 take theirs in that order from the front.
    EXPECT_EQ(hands[0], (Tiles{1, 2, 3}));
    EXPECT_EQ(hands[2], Tiles(shuffled.begin(), shuffled.begin() + 14));
    EXPECT_EQ(hands[3], Tiles(shuffled.begin() + 14, shuffled.begin() + 27));
    EXPECT_EQ(hands[1], Tiles(shuffled.begin() + 27, shuffled.begin() + 40));
    EXPECT_EQ(wall, Tiles(shuffled.begin() + 40, shuffled.end()));

    EXPECT_EQ(CSMJCardUtil::cardIdsTransformVisibleString({0, 17, 40}), "一万, 二条, 九筒, ");
}

TEST(ClaimChecks, KongsAndChowsFollowTheHandAndTheTurn) {
    // A drawn tile that completes a quad, with the fourth of an exposed pong also in hand: both, concealed first.
    const QYCSKONG both = CSMJCardUtil::GetCsKong({3, 3, 3, 20, 5}, {20}, {.tile = 3, .selfDrawn = true});
    EXPECT_EQ(both.tiles, (Tiles{3, 20}));
    EXPECT_EQ(both.kongType, KONG_TYPE::Concealed);
    // Only three in hand make a kong on a discard, and an exposed pong does not.
    EXPECT_FALSE(CSMJCardUtil::GetCsKong({6, 6, 1}, {6}, {.tile = 6, .inPong = true}).found);
    EXPECT_EQ(CSMJCardUtil::GetCsKong({6, 6, 6, 1}, {}, {.tile = 6}).kongType, KONG_TYPE::Exposed);
    EXPECT_FALSE(CSMJCardUtil::CanKong(Tiles{6, 6, 6, 6}, 6));
    EXPECT_EQ(CSMJCardUtil::CheckAnKong({7, 2, 7, 2, 7, 2, 7, 2}).tiles, (Tiles{7, 2}));

    EXPECT_THAT(CSMJCardUtil::GetChowTileSets({2, 3, 5, 6}, 4),
                ElementsAre(Tiles{2, 3, 4}, Tiles{3, 4, 5}, Tiles{4, 5, 6}));
    EXPECT_THAT(CSMJCardUtil::GetChowTileSets({7, 8}, 6), ElementsAre(Tiles{6, 7, 8}));
    EXPECT_FALSE(CSMJCardUtil::CanChow({16, 17}, 8));
}

TEST(ResultLines, PayThePatternsPlusTheBankerDoubledPerBird) {
    // The banker's seven pairs on a discard of the next seat, no birds.
    auto lines = config::getPlayerResultList(0, 1, {}, {{0, {{5, {SevenPairs}}}}}, {}, false);
    EXPECT_THAT(scoresOf(lines[0]), ElementsAre(7));
    EXPECT_THAT(scoresOf(lines[1]), ElementsAre(-7));
    EXPECT_TRUE(lines[1].front().banker);

    // Seat 1 draws a plain win with one bird; seat 0 is the banker.
    lines = config::getPlayerResultList(0, -1, {}, {{1, {{5, {Plain}}}}}, {{1, {19}}}, true);
    EXPECT_THAT(scoresOf(lines[1]), ElementsAre(2, 2, 4));
    EXPECT_THAT(scoresOf(lines[0]), ElementsAre(-4));
    EXPECT_THAT(scoresOf(lines[2]), ElementsAre(-2));
    EXPECT_THAT(scoresOf(lines[3]), ElementsAre(-2));

    // Two start-of-hand wins of the banker: the banker's point is paid for each of them.
    lines = config::getPlayerResultList(0, -1, {{0, {FourOfAKind, MissingSuit}}}, {}, {}, false);
    EXPECT_THAT(scoresOf(lines[0]), ElementsAre(12));
    for (int payer = 1; payer < 4; ++payer) EXPECT_THAT(scoresOf(lines[payer]), ElementsAre(-4));
}

TEST(ResultLines, AreWordedByWinningTileWithTheStartOfHandWinsLast) {
    const auto lines = config::getPlayerResultList(0, 1, {{0, {TwoTriplets}}}, {{0, {{22, {AllPongs, OneSuit}}}}},
                                                   {{0, {0, 4}}}, false);
    QYCSRESULTDATA result;
    result.items.resize(2);
    config::addResultDesList(result, 0, lines, 0);
    const auto& blocks = result.items[0].result_lines;
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0].tile, 22);
    ASSERT_EQ(blocks[0].texts.size(), 1u);
    EXPECT_EQ(blocks[0].texts[0].text, "点炮胡(碰碰胡,清一色,庄,共中2鸟)(下家)");
    EXPECT_EQ(blocks[0].texts[0].score, (12 + 1) * 4);
    EXPECT_EQ(blocks[1].tile, kNoTile);
    ASSERT_EQ(blocks[1].texts.size(), 1u);
    EXPECT_EQ(blocks[1].texts[0].text, "起手胡(六六顺,庄)(三家)");

    // A seat that neither won nor paid still gets the empty start-of-hand block.
    config::addResultDesList(result, 1, {}, 2);
    ASSERT_EQ(result.items[1].result_lines.size(), 1u);
    EXPECT_TRUE(result.items[1].result_lines[0].texts.empty());
}
