/*
 * Checks the win rules on bare tile lists, without a table. Tiles are plain numbers: neighbours
 * such as 16, 17, 18 form a run, while 48, 49, 50 do not. The plain search runs over all hands of
 * one suit that forEachHand builds, and its ready check is held against its win check, so the two
 * must change together. The rule classes are checked by rows of hands that set patterns beside
 * near misses.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Game/Rules/PlainSearch.h"
#include "Game/Rules/RuleGBERHu.h"
#include "Game/Rules/RuleHu.h"

namespace {

using Tiles = std::vector<int>;

// Every hand of one suit with `size` tiles.
void forEachHand(std::size_t size, const std::function<void(const Tiles&)>& visit, Tiles hand = {}, int face = 0) {
    if (hand.size() == size) return visit(hand);
    if (face == game::kFaces) return;
    // The size test must let a hand of exactly `size` tiles pass, since the call below is what
    // visits it; one more copy then ends the loop. Each hand comes once, in rising order. `hand`
    // is a copy, so the tiles pushed here never reach the caller's loop.
    for (int copies = 0; copies <= game::kCopies && hand.size() <= size; ++copies) {
        forEachHand(size, visit, hand, face + 1);
        hand.push_back(face);
    }
}

PlainSearch searchOf(const Tiles& hand) {
    return {HandKinds(hand), 0, {}, {}};
}

TEST(PlainSearch, FindsThePublishedNumberOfOneSuitWins) {
    int wins = 0;
    forEachHand(14, [&](const Tiles& hand) { wins += searchOf(hand).checkPlainWinUtil(); });
    EXPECT_EQ(wins, 13259);
}

TEST(PlainSearch, AHandIsReadyExactlyWhenSomeTileCompletesIt) {
    forEachHand(13, [](const Tiles& hand) {
        bool completes = false;
        // Four 0s can split into a triplet and a lone 0 that only another 0 could pair. No such
        // tile exists, so the loop cannot try it, and a hand with no other wait is left unchecked
        // below.
        bool needsFifthCopy = false;
        for (int tile = 0; tile < game::kFaces; ++tile) {
            if (game::countOf(hand, tile) == game::kCopies) {
                needsFifthCopy = true;
            } else {
                completes = completes || searchOf(game::withTile(hand, tile)).checkPlainWinUtil();
            }
        }
        // A hand that waits only for a fifth copy may count as ready too.
        if (completes || !needsFifthCopy) {
            ASSERT_EQ(searchOf(hand).checkReadyHand(), completes) << testing::PrintToString(hand);
        }
    });
}

TEST(RuleHu, NamesThePatternOfAWinAndOfTheHandThatWaitedForIt) {
    // Some rows differ in one respect only: the same eleven tiles are OneSuit beside a pong of 5
    // but Plain beside a pong of 21. Four 0s count as two pairs in the Dragon rows.
    const struct {
        Tiles hand;  // The last tile is the winning one.
        Tiles pongs;
        HU_TYPE type;
    } cases[] = {
        {{0, 1, 2, 16, 17, 18, 33, 34, 35, 40, 40}, {5}, HU_TYPE::Plain},
        {{1, 1, 36, 37, 37, 38, 38, 38, 38, 39, 39, 39, 40, 40}, {}, HU_TYPE::Plain},
        {{0, 0, 0, 17, 17, 17, 40, 40}, {5, 33}, HU_TYPE::AllPongs},
        {{0, 0, 2, 2, 4, 4, 17, 17, 20, 20, 33, 33, 40, 40}, {}, HU_TYPE::SevenPairs},
        {{2, 2, 4, 4, 17, 17, 20, 20, 33, 33, 0, 0, 0, 0}, {}, HU_TYPE::DragonSevenPairs},
        {{0, 1, 2, 2, 3, 4, 6, 7, 8, 8, 8}, {5}, HU_TYPE::OneSuit},
        {{0, 1, 2, 2, 3, 4, 6, 7, 8, 8, 8}, {21}, HU_TYPE::Plain},
        {{0, 0, 0, 2, 2, 2, 8, 8}, {5, 6}, HU_TYPE::OneSuitAllPongs},
        {{0, 0, 1, 1, 3, 3, 4, 4, 6, 6, 7, 7, 8, 8}, {}, HU_TYPE::OneSuitSevenPairs},
        {{0, 0, 0, 0, 3, 3, 4, 4, 6, 6, 7, 7, 8, 8}, {}, HU_TYPE::OneSuitDragonSevenPairs},
        {{0, 2, 4, 7, 8, 16, 20, 23, 33, 36, 40}, {5}, HU_TYPE::None},
    };
    for (const auto& [hand, pongs, type] : cases) {
        SCOPED_TRACE(testing::PrintToString(hand));
        EXPECT_EQ(RuleHu::getHuType(hand, pongs, {}), type);
        // Without its winning tile the hand must already name the same type, and a hand of no
        // pattern must stay None.
        EXPECT_EQ(RuleHu::getReadyType({hand.begin(), hand.end() - 1}, pongs, {}), type);
    }
}

TEST(RuleHu, ZunyiTellsPlainWinsApartByTheirWait) {
    const Tiles pongs{16, 20};
    // Here 1 fills the gap between 0 and 2, the only tile that would. Below, 1 to 5 could be
    // completed by 0, 3 or 6, which makes the wait wide.
    EXPECT_EQ(RuleHu::getZYIHuType({0, 1, 2, 32, 33, 34, 40, 40}, pongs, {}, 1), HU_TYPE::SingleWait);
    EXPECT_EQ(RuleHu::getZYIHuType({1, 2, 3, 4, 5, 6, 40, 40}, pongs, {}, 6), HU_TYPE::WideWait);
    EXPECT_EQ(RuleHu::getZYIReadyType({1, 2, 32, 33, 34, 40, 40}, pongs, {}), HU_TYPE::Plain);
    EXPECT_EQ(RuleHu::getZYIHuType({0, 0, 1, 1, 3, 3, 4, 4, 6, 6, 7, 7, 8, 8}, {}, {}, 8), HU_TYPE::SevenPairs);
}

TEST(RuleHu, HintsLeaveOutThePlainWinOnRequest) {
    const Tiles pongs{16, 20, 32};
    using Waits = std::map<HU_TYPE, Tiles>;
    // 0 and 3 each make a run with 1, 2 and leave 1, 1 as the pair; 2 makes 1, 1, 1 and 2, 2, so
    // every set is a pong.
    EXPECT_EQ(RuleHu::getReadyTiles({1, 1, 1, 2}, pongs, {}, PLAY_TYPE::RoreDi, false),
              (Waits{{HU_TYPE::Plain, {0, 3}}, {HU_TYPE::AllPongs, {2}}}));
    EXPECT_EQ(RuleHu::getReadyTiles({1, 1, 1, 2}, pongs, {}, PLAY_TYPE::RoreDi, true),
              (Waits{{HU_TYPE::AllPongs, {2}}}));
    EXPECT_EQ(RuleHu::getReadyOutTiles({1, 1, 1, 2, 3}, pongs, {}, PLAY_TYPE::RoreDi, false), (Tiles{1, 2, 3}));
    // Discarding 1 leaves 1, 1, 2, 3, which waits for 1 or 4 and wins only plainly, so 1 drops out
    // of the answer.
    EXPECT_EQ(RuleHu::getReadyOutTiles({1, 1, 1, 2, 3}, pongs, {}, PLAY_TYPE::RoreDi, true), (Tiles{2, 3}));
}

TEST(RuleGBERHu, NamesThePatternOfAWin) {
    // ThirteenUnrelated needs a different spacing group in each suit and a pair: 0, 3, 6 beside
    // 16, 19, 22 repeats a group and gives None, as does the row without a pair.
    const struct {
        Tiles hand;
        Tiles pongs;
        GBER_HU_TYPE type;
    } cases[] = {
        {{0, 1, 2, 48, 48, 48, 64, 64}, {5, 66}, GBER_HU_TYPE::Plain},
        {{0, 1, 2, 48, 49, 50, 64, 64}, {5, 66}, GBER_HU_TYPE::None},
        {{64, 64}, {0, 5, 48, 66}, GBER_HU_TYPE::AllPongs},
        {{0, 0, 2, 2, 4, 4, 48, 48, 49, 49, 64, 64, 66, 66}, {}, GBER_HU_TYPE::SevenPairs},
        {{0, 0, 0, 0, 4, 4, 48, 48, 49, 49, 64, 64, 66, 66}, {}, GBER_HU_TYPE::LuxurySevenPairs},
        {{0, 8, 16, 24, 32, 40, 48, 49, 50, 51, 64, 65, 66, 66}, {}, GBER_HU_TYPE::ThirteenOrphans},
        {{0, 0, 8, 16, 24, 32, 40, 48, 49, 50, 51, 64, 65, 66}, {}, GBER_HU_TYPE::None},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 48, 48, 48, 64, 64}, {}, GBER_HU_TYPE::OneDragon},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 64, 64}, {48}, GBER_HU_TYPE::Plain},
        {{1, 4, 7, 16, 19, 22, 34, 37, 40, 48, 48, 49, 64, 66}, {}, GBER_HU_TYPE::ThirteenUnrelated},
        {{1, 4, 7, 16, 19, 22, 34, 37, 40, 48, 49, 50, 64, 66}, {}, GBER_HU_TYPE::None},
        {{0, 3, 6, 16, 19, 22, 34, 37, 40, 48, 48, 49, 64, 66}, {}, GBER_HU_TYPE::None},
    };
    for (const auto& [hand, pongs, type] : cases) {
        SCOPED_TRACE(testing::PrintToString(hand));
        EXPECT_EQ(RuleGBERHu::getHuType(hand, {}, pongs, {}), type);
        if (type == GBER_HU_TYPE::None) continue;
        // Any tile may be discarded from a winning hand, and is then waited for.
        EXPECT_EQ(RuleGBERHu::getReadyOutTiles(hand, {}, pongs, {}, false).size(), HandKinds(hand).units.size());
        const auto waits = RuleGBERHu::getReadyTiles({hand.begin(), hand.end() - 1}, {}, pongs, {}, false);
        // The hand may wait for other tiles and types too, so only this one is looked up; contains
        // comes first because at throws on a missing key.
        EXPECT_TRUE(waits.contains(type) && game::contains(waits.at(type), hand.back()));
    }
}

TEST(RuleGBERHu, OneDragonAllowsOnlyAConcealedKong) {
    const Tiles hand{0, 1, 2, 3, 4, 5, 6, 7, 8, 64, 64};
    EXPECT_EQ(RuleGBERHu::getHuType(hand, {}, {}, {{48, TILE_PATTERN::Kong, KONG_TYPE::Concealed}}),
              GBER_HU_TYPE::OneDragon);
    EXPECT_EQ(RuleGBERHu::getHuType(hand, {}, {}, {{48, TILE_PATTERN::Kong, KONG_TYPE::Exposed}}), GBER_HU_TYPE::Plain);
    EXPECT_EQ(RuleGBERHu::getHuType(hand, {{16, 17, 18}}, {}, {}), GBER_HU_TYPE::Plain);
}

}  // namespace
