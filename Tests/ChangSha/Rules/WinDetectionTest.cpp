#include <gmock/gmock.h>

#include "ChangSha/Rules/CSMJCardUtil.h"

using Tiles = std::vector<int>;
using enum CS_HU_TYPE;

namespace {

// Calls `visit` with every hand of `size` tiles of one suit.
void forEachHand(int size, const std::function<void(const Tiles&)>& visit, Tiles hand = {}, int face = 0) {
    if (std::ssize(hand) == size) return visit(hand);
    for (int copies = 0; face < game::kFaces && copies <= game::kCopies && std::ssize(hand) <= size; ++copies) {
        forEachHand(size, visit, hand, face + 1);
        hand.push_back(face);
    }
}

bool splitsIntoMeldsAndPair(const Tiles& hand) {
    CSMJCardUtil::Groups chosen;
    int pairNumber = 0;
    return CSMJCardUtil::CheckPlainWinUtil({}, chosen, CSMJCardUtil::MakeGroups(hand, {}, {}), 0, pairNumber);
}

TEST(WinDetection, AgreesWithThePublishedCountOfOneSuitHands) {
    int hands = 0, wins = 0;
    forEachHand(14, [&](const Tiles& hand) {
        const bool splits = splitsIntoMeldsAndPair(hand);
        ++hands;
        wins += splits;
        ASSERT_EQ(game::contains(CSMJCardUtil::GetHuType(hand, {}, {}, {}, false), OneSuit), splits)
            << testing::PrintToString(hand);
    });
    EXPECT_EQ(hands, 118'800);
    EXPECT_EQ(wins, 13'259);
}

TEST(WinDetection, NamesThePatternsOfAHand) {
    const struct {
        Tiles hand, pongs;
        std::vector<CS_HU_TYPE> patterns;
    } kCases[] = {
        {{0, 1, 2, 16, 17, 18, 32, 33, 34, 4, 4}, {8}, {Plain}},
        {{0, 1, 2, 16, 17, 18, 32, 33, 34, 5, 5}, {8}, {}},
        {{1, 1, 36, 37, 37, 38, 38, 38, 38, 39, 39, 39, 40, 40}, {}, {Plain}},
        {{0, 0, 0, 16, 16, 16, 32, 32, 32, 5, 5}, {8}, {AllPongs}},
        {{1, 1, 4, 7, 17, 20, 20, 23, 33, 36, 39}, {36}, {AllTwoFiveEight}},
        {{0, 0, 2, 2, 5, 5, 16, 16, 19, 19, 32, 32, 40, 40}, {}, {SevenPairs}},
        {{0, 0, 0, 0, 5, 5, 16, 16, 19, 19, 32, 32, 40, 40}, {}, {LuxurySevenPairs}},
    };
    for (const auto& [hand, pongs, patterns] : kCases) {
        EXPECT_EQ(CSMJCardUtil::GetHuType(hand, pongs, {}, {}, false), patterns) << testing::PrintToString(hand);
    }
}

TEST(WinDetection, ReadyTilesAreExactlyThoseThatWin) {
    int readyHands = 0;
    for (std::uint32_t seed = 0; seed < 3000; ++seed) {
        Tiles hand = CSMJCardUtil::ShuffledWall(seed);
        std::erase_if(hand, [](int tile) { return tile > game::tileOf(1, 2); });
        hand.resize(CSMJCardUtil::kHandSize);
        const auto ready = CSMJCardUtil::GetReadyTiles(hand, {}, {}, {});
        readyHands += !ready.empty();
        for (const int tile : game::kNumberTiles) {
            if (game::countOf(hand, tile) == game::kCopies) continue;
            ASSERT_EQ(ready.contains(tile), CSMJCardUtil::CanWin(game::withTile(hand, tile), {}, {}, {}, true)) << seed;
        }
    }
    EXPECT_GT(readyHands, 100);
}

TEST(StartOfHandWins, AreFoundInTheDealtHand) {
    EXPECT_THAT(CSMJCardUtil::GetHandHuVec({0, 0, 0, 0, 2, 2, 2, 3, 5, 16, 16, 16, 18}),
                testing::UnorderedElementsAre(FourOfAKind, NoTwoFiveEight, MissingSuit, TwoTriplets));
    EXPECT_THAT(CSMJCardUtil::GetHandHuVec({0, 0, 0, 1, 2, 3, 5, 16, 17, 18, 32, 33, 34}), testing::IsEmpty());
}

}  // namespace
