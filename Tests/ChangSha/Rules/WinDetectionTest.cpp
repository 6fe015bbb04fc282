/*
 * Checks how CSMJCardUtil recognises wins, ready hands and the wins found in a dealt hand.
 * CheckPlainWinUtil splits groups of tiles into melds and a pair, GetHuType names the patterns of
 * a hand, and CanWin answers whether it wins. Beside the listed cases, exhaustive and random tests
 * hold these methods against one another, and GetReadyTiles against CanWin, so a change to one
 * that the others do not follow fails there. The random hands come from fixed seeds, so a failure
 * repeats. Faces count from 0 in the ids, so a pair of 2, 5 or 8 has face 1, 4 or 7.
 */
#include <gmock/gmock.h>

#include <random>

#include "ChangSha/Rules/CSMJCardUtil.h"

using Tiles = std::vector<int>;
using enum CS_HU_TYPE;

namespace {

// Calls `visit` with every hand of `size` tiles of one suit.
void forEachHand(int size, const std::function<void(const Tiles&)>& visit, Tiles hand = {}, int face = 0) {
    if (std::ssize(hand) == size) return visit(hand);
    // Each level settles how many copies of one face the hand gets, from none to kCopies, and the
    // call inside goes on with the next face, so each combination is visited once. The bound is <=
    // because a hand that has just reached the size still needs the call that visits it; one tile
    // more ends the loop.
    for (int copies = 0; face < game::kFaces && copies <= game::kCopies && std::ssize(hand) <= size; ++copies) {
        forEachHand(size, visit, hand, face + 1);
        hand.push_back(face);
    }
}

// A split with any pair counts here: the search fills pairNumber, but it is not looked at, as a
// win in one suit needs no pair of 2, 5 or 8.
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
        // OneSuit is named only when the hand also splits, so seven pairs of one suit that form no
        // melds must not get it. A failed ASSERT leaves only this lambda, and the enumeration goes
        // on.
        ASSERT_EQ(CSMJCardUtil::GetHuType(hand, {}, {}, {}, false).contains(OneSuit), splits)
            << testing::PrintToString(hand);
    });
    EXPECT_EQ(hands, 118'800);
    EXPECT_EQ(wins, 13'259);
}

// Four random melds of any suits and a random pair, as a wall could deal them.
Tiles meldsAndPair(std::mt19937& random) {
    const auto anyOf = [&](int count) { return static_cast<int>(random() % count); };
    // Starts over with a new hand when a tile came up more than four times, as a pair and a
    // triplet of the same tile would.
    for (;;) {
        Tiles hand(2, game::tileOf(anyOf(game::kSuits), anyOf(game::kFaces)));
        while (hand.size() < 14) {
            const int suit = anyOf(game::kSuits);
            if (anyOf(3) == 0) {
                hand.insert(hand.end(), 3, game::tileOf(suit, anyOf(game::kFaces)));
            } else {
                // The lowest tile stops at face 6, so that the run ends at face 8 at the latest
                // and stays in its suit.
                const int lowest = game::tileOf(suit, anyOf(game::kFaces - 2));
                hand.insert(hand.end(), {lowest, lowest + 1, lowest + 2});
            }
        }
        if (std::ranges::all_of(hand, [&](int tile) { return game::countOf(hand, tile) <= game::kCopies; })) {
            return hand;
        }
    }
}

// Whether a concealed hand could win by a pattern that needs no 2-5-8 pair: one suit, seven pairs, all pongs or
// all 2-5-8.
bool mayWinWithoutTwoFiveEightPair(const Tiles& hand) {
    int pairs = 0, triplets = 0;
    for (int tile : game::kNumberTiles) {
        const int copies = game::countOf(hand, tile);
        // A quad counts as two pairs, since seven pairs may contain one.
        pairs += copies == 2 ? 1 : copies == 4 ? 2 : 0;
        triplets += copies == 3;
    }
    const bool twoFiveEight = std::ranges::all_of(hand, [](int tile) { return game::faceOf(tile) % 3 == 1; });
    return game::isSameSuit(hand) || pairs == 7 || triplets == 4 || twoFiveEight;
}

// The counts that decide a win quickly must agree with the search over the groups, whatever suit holds the pair.
TEST(WinDetection, AgreesWithTheSearchOnHandsOfThreeSuits) {
    std::mt19937 random(5);
    int hands = 0, wins = 0;
    for (int i = 0; i < 20'000; ++i) {
        Tiles hand = meldsAndPair(random);
        // Odd rounds take fourteen tiles off a shuffled wall, which seldom win, while even rounds
        // keep a hand that is known to split, so both answers are tried.
        if (i % 2) {
            hand = CSMJCardUtil::ShuffledWall(i);
            hand.resize(14);
        }
        // Such a hand may win with another pair or without splitting at all, so the search alone
        // cannot tell the right answer for it.
        if (mayWinWithoutTwoFiveEightPair(hand)) continue;
        CSMJCardUtil::Groups chosen;
        int pairNumber = 0;
        const bool splits =
            CSMJCardUtil::CheckPlainWinUtil({}, chosen, CSMJCardUtil::MakeGroups(hand, {}, {}), 0, pairNumber);
        // The pair's number counts from 1, unlike the faces in the ids: the pair 4, 4 gives 5.
        const bool plainWin = splits && (pairNumber == 2 || pairNumber == 5 || pairNumber == 8);
        ++hands;
        wins += plainWin;
        ASSERT_EQ(CSMJCardUtil::CanWin(hand, {}, {}, {}, false), plainWin) << testing::PrintToString(hand);
    }
    // These floors keep the test from passing when nearly every hand is skipped or hardly one
    // wins.
    EXPECT_GT(hands, 15'000);
    EXPECT_GT(wins, 1'000);
}

TEST(WinDetection, NamesThePatternsOfAHand) {
    // The first two cases differ only in the pair: 4, 4 are fives and win, 5, 5 are sixes and do
    // not. All pongs and seven pairs need no such pair, and a quad turns SevenPairs into
    // LuxurySevenPairs instead of adding to it.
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

// An id that is no tile stands for nothing, even where its low bits or its place after a nine name a tile that the
// hand needs: here the 1 of bamboos.
TEST(WinDetection, IdsThatAreNoTilesCompleteNothing) {
    const Tiles winning{0, 1, 2, 16, 17, 18, 32, 33, 34, 5, 6, 7, 4, 4};
    ASSERT_TRUE(CSMJCardUtil::CanWin(winning, {}, {}, {}, false));
    for (const int id : {game::tileOf(0, game::kFaces), game::tileOf(5, 0), game::tileOf(-3, 0), kNoTile}) {
        Tiles hand = winning;
        // The 1 of bamboos is in the hand once, so the hand keeps its fourteen entries and the
        // answer rests on the id, not on the size.
        std::ranges::replace(hand, game::tileOf(1, 0), id);
        EXPECT_FALSE(CSMJCardUtil::CanWin(hand, {}, {}, {}, false)) << id;
        EXPECT_TRUE(CSMJCardUtil::GetHuType(hand, {}, {}, {}, true).empty()) << id;
    }
}

// Melds, kongs and the way the last tile came decide "门清" and "全求人"; the hand size decides whether it is a win.
TEST(WinDetection, TheWayTheTileCameAndTheMeldsChangeThePatterns) {
    const Tiles plainWithoutKong{0, 1, 2, 16, 17, 18, 32, 33, 34, 4, 4};
    const Tiles twoFiveEights{1, 4, 7, 17, 20, 23, 33, 36, 39, 1, 4, 7, 17, 20};
    // onDiscard and selfDrawn are the patterns expected with the last argument false and true. A
    // self-drawn win without open melds gains Concealed, which replaces Plain but stands beside
    // the other patterns; a concealed kong leaves the hand closed, an added or exposed one does
    // not. AllMelded needs a discard and four open melds but no special pair, so with 3, 3 the
    // hand wins on a discard and not on its own draw.
    const struct {
        const char* hand;
        Tiles tiles, pongs;
        std::vector<QYCSTILEPATTERNITEM> kongs;
        std::vector<Tiles> chows;
        std::vector<CS_HU_TYPE> onDiscard, selfDrawn;
    } kCases[] = {
        {"concealed, pair of 5", {0, 1, 2, 16, 17, 18, 32, 33, 34, 5, 6, 7, 4, 4}, {}, {}, {}, {Plain}, {Concealed}},
        {"concealed kong", plainWithoutKong, {}, {{20, {}, CS_KONG_TYPE::Concealed}}, {}, {Plain}, {Concealed}},
        {"added kong", plainWithoutKong, {}, {{20, {}, CS_KONG_TYPE::Added}}, {}, {Plain}, {Plain}},
        {"exposed kong", plainWithoutKong, {}, {{20, {}, CS_KONG_TYPE::Exposed}}, {}, {Plain}, {Plain}},
        {"four melds, pair of 5", {4, 4}, {0, 16, 32}, {}, {{17, 18, 19}}, {AllMelded}, {Plain}},
        {"four melds, pair of 4", {3, 3}, {0, 16, 32}, {}, {{17, 18, 19}}, {AllMelded}, {}},
        {"four melds, concealed kong", {3, 3}, {0, 16}, {{32, {}, CS_KONG_TYPE::Concealed}}, {{17, 18, 19}}, {}, {}},
        {"three pongs, a triplet", {5, 5, 5, 21, 21}, {0, 16, 32}, {}, {}, {AllPongs}, {AllPongs}},
        {"concealed pongs",
         {0, 0, 0, 16, 16, 16, 32, 32, 32, 5, 5, 5, 21, 21},
         {},
         {},
         {},
         {AllPongs},
         {AllPongs, Concealed}},
        {"seven pairs",
         {0, 0, 2, 2, 5, 5, 16, 16, 19, 19, 32, 32, 40, 40},
         {},
         {},
         {},
         {SevenPairs},
         {SevenPairs, Concealed}},
        {"two quads",
         {0, 0, 0, 0, 5, 5, 5, 5, 16, 16, 19, 19, 32, 32},
         {},
         {},
         {},
         {DoubleLuxurySevenPairs},
         {DoubleLuxurySevenPairs, Concealed}},
        {"one suit, pair of 4",
         {0, 0, 0, 0, 1, 2, 3, 3, 3, 4, 5, 6, 7, 8},
         {},
         {},
         {},
         {OneSuit},
         {OneSuit, Concealed}},
        {"quad as triplet and run",
         {4, 4, 4, 4, 5, 6, 16, 16, 16, 24, 24, 24, 33, 33},
         {},
         {},
         {},
         {Plain},
         {Concealed}},
        {"2-5-8 in no shape", twoFiveEights, {}, {}, {}, {AllTwoFiveEight}, {AllTwoFiveEight, Concealed}},
        {"2-5-8 with a chow", {1, 4, 7, 17, 20, 23, 33, 36, 39, 1, 4}, {}, {}, {{0, 1, 2}}, {}, {}},
    };
    for (const auto& [name, tiles, pongs, kongs, chows, onDiscard, selfDrawn] : kCases) {
        EXPECT_EQ(CSMJCardUtil::GetHuType(tiles, pongs, kongs, chows, false), onDiscard) << name;
        EXPECT_EQ(CSMJCardUtil::GetHuType(tiles, pongs, kongs, chows, true), selfDrawn) << name;
        EXPECT_EQ(CSMJCardUtil::CanWin(tiles, pongs, kongs, chows, false), !onDiscard.empty()) << name;
    }
    const Tiles thirteen(twoFiveEights.begin(), twoFiveEights.end() - 1);
    // GetHuType still names a pattern with a tile missing, so whether a hand is won must be asked
    // of CanWin, which also minds the size.
    EXPECT_FALSE(CSMJCardUtil::GetHuType(thirteen, {}, {}, {}, true).empty());
    EXPECT_FALSE(CSMJCardUtil::CanWin(thirteen, {}, {}, {}, true)) << "a hand one tile short never wins";
}

TEST(ReadyHands, NameWhatTheHandWaitsFor) {
    // GetReadyType leaves Concealed out: the closed hand that waits with a pair of 5 gives Plain
    // alone. Five pairs and a triplet wait for the fourth copy, which makes the triplet two pairs,
    // 5 + 2 = 7, and the type LuxurySevenPairs.
    const struct {
        const char* hand;
        Tiles tiles, pongs;
        std::vector<CS_HU_TYPE> types;
    } kCases[] = {
        {"triplets and a single", {16, 16, 16, 17, 17, 17, 18, 18, 18, 36, 36, 36, 40}, {}, {AllPongs}},
        {"two triplets, a pong, two pairs", {16, 16, 16, 17, 17, 17, 18, 18, 36, 36}, {24}, {AllPongs}},
        {"six pairs", {0, 0, 2, 2, 5, 5, 16, 16, 19, 19, 32, 32, 40}, {}, {SevenPairs}},
        {"a quad, four pairs", {0, 0, 0, 0, 5, 5, 16, 16, 19, 19, 32, 32, 40}, {}, {LuxurySevenPairs}},
        {"two quads, two pairs", {0, 0, 0, 0, 5, 5, 5, 5, 16, 16, 19, 19, 40}, {}, {DoubleLuxurySevenPairs}},
        {"five pairs, a triplet", {0, 0, 2, 2, 5, 5, 16, 16, 19, 19, 32, 32, 32}, {}, {LuxurySevenPairs}},
        {"a quad, three pairs, a triplet",
         {0, 0, 0, 0, 5, 5, 16, 16, 19, 19, 32, 32, 32},
         {},
         {DoubleLuxurySevenPairs}},
        {"all 2, 5 and 8", {1, 4, 7, 17, 20, 23, 33, 36, 39, 1, 4, 7, 17}, {}, {AllTwoFiveEight}},
        {"one suit", {16, 17, 18, 19, 20, 21, 22, 23, 24, 16, 16, 16, 19}, {}, {OneSuit}},
        {"waits with a pair of 5", {0, 1, 2, 16, 17, 18, 32, 33, 34, 5, 6, 4, 4}, {}, {Plain}},
        {"waits with a pair of 4", {0, 1, 2, 16, 17, 18, 32, 33, 34, 5, 6, 3, 3}, {}, {}},
        {"waits on a fifth copy", {4, 4, 4, 4, 16, 17, 18, 20, 21, 22, 32, 33, 34}, {}, {}},
    };
    for (const auto& [name, tiles, pongs, types] : kCases) {
        EXPECT_EQ(CSMJCardUtil::GetReadyType(tiles, pongs, {}, {}), types) << name;
    }

    const Tiles pongsWaitingOnNine{16, 16, 16, 17, 17, 17, 18, 18, 18, 36, 36, 36, 40};
    EXPECT_EQ(CSMJCardUtil::GetReadyTiles(pongsWaitingOnNine, {}, {}, {}),
              (std::map<int, std::vector<CS_HU_TYPE>>{{40, {AllPongs, Concealed}}}));
    // Throwing 40 brings back the hand above. Throwing one of a triplet, such as 16, leaves the
    // pairs 16, 16 and 40, 40, and a third of either completes the pongs. A tile is named once,
    // however many copies are held.
    EXPECT_THAT(CSMJCardUtil::GetReadyOutTiles(game::withTile(pongsWaitingOnNine, 40), {}, {}, {}),
                testing::ElementsAre(16, 17, 18, 36, 40));
    // Only a fifth 5 of characters would make the quad a pair and a triplet.
    EXPECT_THAT(CSMJCardUtil::GetReadyTiles({4, 4, 4, 4, 16, 17, 18, 20, 21, 22, 32, 33, 34}, {}, {}, {}),
                testing::IsEmpty());
}

TEST(WinDetection, ReadyTilesAreExactlyThoseThatWin) {
    int readyHands = 0;
    for (std::uint32_t seed = 0; seed < 3000; ++seed) {
        Tiles hand = CSMJCardUtil::ShuffledWall(seed);
        // Keeps the nine characters and the first three bamboos. With only twelve kinds left,
        // ready hands come up often enough to be tested.
        std::erase_if(hand, [](int tile) { return tile > game::tileOf(1, 2); });
        hand.resize(CSMJCardUtil::kHandSize);
        const auto ready = CSMJCardUtil::GetReadyTiles(hand, {}, {}, {});
        readyHands += !ready.empty();
        for (const int tile : game::kNumberTiles) {
            // With all four copies in the hand a fifth cannot come, so such a tile is not
            // compared.
            if (game::countOf(hand, tile) == game::kCopies) continue;
            ASSERT_EQ(ready.contains(tile), CSMJCardUtil::CanWin(game::withTile(hand, tile), {}, {}, {}, true)) << seed;
        }
    }
    EXPECT_GT(readyHands, 100);
}

TEST(StartOfHandWins, AreFoundInTheDealtHand) {
    // The four 0s, the triplets of 2 and 16, the absence of dots and the absence of faces 1, 4 and
    // 7 each give a win, in no fixed order. The hand after it has one triplet, every suit and a
    // tile of face 1, so it gives none.
    EXPECT_THAT(CSMJCardUtil::GetHandHuVec({0, 0, 0, 0, 2, 2, 2, 3, 5, 16, 16, 16, 18}),
                testing::UnorderedElementsAre(FourOfAKind, NoTwoFiveEight, MissingSuit, TwoTriplets));
    EXPECT_THAT(CSMJCardUtil::GetHandHuVec({0, 0, 0, 1, 2, 3, 5, 16, 17, 18, 32, 33, 34}), testing::IsEmpty());
}

}  // namespace
