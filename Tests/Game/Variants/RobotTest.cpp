/*
 * Checks the robots' decisions on fixed hands, from the bottom up: the risk of a discard, what a
 * hand needs after it, the nearest target, and at last the choice to win, meld, throw or pass. The
 * open tiles start as an untouched table, and a case changes just the lists that matter to it.
 * Most calls work on nothing but their arguments, while an AIUtils object also keeps a history of
 * discards, which initAI() empties. Tiles 0 to 8 are characters, 16 to 24 bamboo and 32 to 40
 * dots.
 */
#include <gmock/gmock.h>

#include "Game/Variants/Rules/AIUtils.h"
#include "Game/Variants/Rules/RobotNeeds.h"
#include "Game/Variants/Rules/RobotTing.h"

using robot::Needs;
using robot::OpenTiles;
using Tiles = std::vector<int>;

namespace {

// The seat that decides. Its own early discards and own long list of dots tell it nothing about
// the others, as the risk cases show.
constexpr int kSelf = 0;

// Four runs of characters and bamboo, and two lone dots.
const Tiles kTwoLoneDots{0, 1, 2, 3, 4, 5, 6, 7, 8, 16, 17, 18, 32, 40};

// Made anew by each call, so no case sees what another has set.
OpenTiles table() {
    return OpenTiles::untouched(kMaxSeats);
}

// The table with one seat's list set.
OpenTiles with(OpenTiles::BySeat OpenTiles::*list, int seat, const Tiles& tiles, OpenTiles open = table()) {
    (open.*list)[seat] = tiles;
    // The parameter is a copy, so calls can be nested: the inner one sets one list and the outer
    // one adds a second.
    return open;
}

TEST(RoreDiRobot, RatesTheDangerOfADiscard) {
    constexpr auto kOut = &OpenTiles::allOutTiles;
    constexpr auto kPongs = &OpenTiles::allPongs;
    constexpr auto kFirstFive = &OpenTiles::firstFiveDiscards;
    constexpr auto kFirstOfSuit = &OpenTiles::firstOfSuit;
    const Tiles noCharacters{16, 17, 18, 32, 33};
    // With round brackets this is 21 copies of tile 33; braces would make it the two tiles 21 and
    // 33. The case with 20 copies still counts as early, the one with 21 as late.
    const Tiles manyDots(21, 33);
    // A risk of 10 means that nothing speaks for the tile, and 0 that it can go. A 4 with one
    // later discard behind it gives 0, with three behind it 10. Five first discards without a
    // character lower a character to 7, four do not.
    const struct {
        const char* name;
        OpenTiles table;
        int tile;
        int risk;
    } cases[] = {
        {"nothing known", table(), 4, 10},
        {"a recent discard", with(kOut, 2, {33, 4, 20}, with(kFirstFive, 1, noCharacters)), 4, 0},
        {"an older discard", with(kOut, 2, {4, 16, 17, 18}), 4, 10},
        {"a ponged tile", with(kPongs, kSelf, {4}), 4, 0},
        {"a suit kept early", with(kFirstFive, 1, noCharacters), 4, 7},
        {"the own early discards", with(kFirstFive, kSelf, noCharacters), 4, 10},
        {"four early discards", with(kFirstFive, 1, {16, 17, 18, 32}), 4, 10},
        {"below a low pong", with(kPongs, 1, {2}), 1, 4},
        {"above a low pong", with(kPongs, 1, {2}), 4, 10},
        {"above a high kong", with(&OpenTiles::allKongs, 3, {22}), 23, 4},
        {"below a first discard", with(kFirstOfSuit, 1, {3}), 1, 2},
        {"above a first discard", with(kFirstOfSuit, 1, {37}), 39, 2},
        {"a first discard in the middle", with(kFirstOfSuit, 1, {4}), 0, 10},
        {"kept early and below a first discard", with(kFirstFive, 1, noCharacters, with(kFirstOfSuit, 2, {3})), 1, 1},
        {"the suit thrown most, early", with(kOut, 1, Tiles(20, 33)), 36, 10},
        {"the suit thrown most, late", with(kOut, 1, manyDots), 36, 6},
        {"the own discards, late", with(kOut, kSelf, manyDots), 36, 10},
        {"kept early and thrown most, late", with(kOut, 1, manyDots, with(kFirstFive, 2, {0, 1, 2, 16, 17})), 36, 3},
    };
    // Two signs together press the risk below either of them: 7 and 2 give 1, 7 and 6 give 3.
    for (const auto& each : cases) EXPECT_EQ(robot::countRisk(each.tile, kSelf, each.table), each.risk) << each.name;
}

TEST(RoreDiRobot, ListsWhatEachDiscardLeavesTheHandNeeding) {
    using enum TILE_TYPE;
    const auto map = [](std::initializer_list<std::pair<const int, Needs>> entries) { return robot::NeedMap(entries); };
    const struct {
        const char* name;
        TILE_TYPE target;
        Tiles hand;
        robot::Melds melds;
        // From a discard to the tiles that help after it. The flag is true when another seat's
        // discard will do and false when the hand has to draw the tile itself. The map is empty
        // when the target is out of reach.
        robot::NeedMap needs;
    } cases[] = {
        {"a ready plain hand waits for its own draw",
         Plain,
         kTwoLoneDots,
         {},
         map({{32, {{40, false}}}, {40, {{32, false}}}})},
        {"with a kong it takes a discard too",
         Plain,
         {3, 4, 5, 6, 7, 8, 16, 17, 18, 32, 40},
         {{0}, {}},
         map({{32, {{40, true}}}, {40, {{32, true}}}})},
        {"a ready seven pairs takes a discard",
         SevenPairs,
         {0, 0, 2, 2, 4, 4, 17, 17, 19, 19, 33, 33, 36, 40},
         {},
         map({{36, {{40, true}}}, {40, {{36, true}}}})},
        {"seven pairs after a pong", SevenPairs, {0, 0, 2, 2, 4, 4, 17, 17, 19, 19, 36}, {{}, {8}}, {}},
        {"one suit: the other suits go first",
         OneSuitSevenPairs,
         {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 7, 40},
         {},
         map({{40, {{7, true}}}})},
        {"one suit: its own tiles when nothing else is left",
         OneSuitSevenPairs,
         {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 7, 8},
         {},
         map({{7, {{8, true}}}, {8, {{7, true}}}})},
        {"one suit: no suit holds enough", OneSuit, {0, 1, 2, 5, 16, 17, 18, 20, 32, 33, 34, 35, 36, 37}, {}, {}},
    };
    for (const auto& each : cases)
        EXPECT_EQ(robot::getAllDiscard(each.target, each.hand, each.melds), each.needs) << each.name;

    // A run cannot leave its suit, so 0 and 1 take just the 2, and 23 and 24 just the 22. The
    // order of the two does not matter. A pair becomes a pong, which can take a discard, hence
    // true.
    EXPECT_EQ(robot::tilesTurnThree(0, 1), (Needs{{2, false}}));
    EXPECT_EQ(robot::tilesTurnThree(23, 24), (Needs{{22, false}}));
    EXPECT_EQ(robot::tilesTurnThree(5, 3), (Needs{{4, false}}));
    EXPECT_EQ(robot::tilesTurnThree(33, 33), (Needs{{33, true}}));
    // A lone tile pairs with itself or starts a run with a neighbour up to two away, again within
    // the suit.
    EXPECT_EQ(robot::tilesTurnTwo(16), (Tiles{16, 17, 18}));
    EXPECT_EQ(robot::tilesTurnTwo(40), (Tiles{38, 39, 40}));
}

// Both lone dots serve as well; the early hand throws the dangerous one and keeps the safe one for later.
TEST(RoreDiRobot, SavesSafeTilesForTheLateHand) {
    auto open = table();
    // The 32 was thrown last, while the 40 lies four discards back and close to seat 2's pong of
    // 38. That makes 40 the dangerous one.
    open.allOutTiles[1] = {40, 22, 23, 24, 32};
    open.allPongs[2] = {38};
    const QYHANDTILES hand{kSelf, kTwoLoneDots};
    EXPECT_EQ(robot::searchBestPlay(hand, open).tile, 40);
    // Twenty copies of 16, which make the hand a late one; now the 32 goes.
    open.allOutTiles[3] = Tiles(16, 20);
    EXPECT_EQ(robot::searchBestPlay(hand, open).tile, 32);
}

// Tied targets are listed from the last kind down; of those that promise the same chance, the lowest kind is played.
TEST(RoreDiRobot, ListsTiedTargetsFromTheLastKindAndPlaysTheLowest) {
    using enum TILE_TYPE;
    using testing::ElementsAre;
    EXPECT_THAT(robot::minTingNum({0, 0, 2, 2, 5, 5, 17, 17, 20, 20, 33, 33, 40}, {}).targets, ElementsAre(SevenPairs));
    const Tiles sixPairsOfOneSuit{0, 0, 1, 1, 3, 3, 5, 5, 6, 6, 8, 8, 2};
    const robot::ClosestTargets closest = robot::minTingNum(sixPairsOfOneSuit, {});
    // The hand waits for a second 2 under both targets. Targets that are further off are left out
    // of the list.
    EXPECT_EQ(closest.number, 0);
    EXPECT_THAT(closest.targets, ElementsAre(OneSuitSevenPairs, SevenPairs));

    // Both targets need the same tiles of the one suit.
    const QYHANDTILES hand{kSelf, {0, 0, 1, 1, 3, 3, 5, 5, 6, 6, 8, 8, 2, 4}};
    // Throwing the 2 leaves a wait for the 4 and the other way round, so the two targets tie and
    // the lower kind is reported.
    EXPECT_EQ(robot::searchBestPlay(hand, table()).target, SevenPairs);
}

TEST(RoreDiRobot, DecidesAsTheHandAllows) {
    using enum OPT_TYPE;
    const Tiles waitsForNineDots{0, 1, 2, 3, 4, 5, 6, 7, 8, 16, 17, 18, 40};
    const Tiles sixPairs{0, 0, 2, 2, 4, 4, 17, 17, 19, 19, 33, 33, 36};
    const Tiles plainWait{0, 1, 2, 3, 4, 5, 16, 17, 18, 33, 34, 40, 40};
    const OpenTiles withKong = with(&OpenTiles::allKongs, kSelf, {6});
    const OpenTiles withPong = with(&OpenTiles::allPongs, kSelf, {8});
    AIUtils robots;
    robots.initAI(kMaxSeats);
    // The hand is given without the drawn tile, which is an argument of its own.
    const auto onDraw = [&](const Tiles& hand, int drawn, const OpenTiles& open = table(), bool first = false) {
        return robots.searchBestOpt({kSelf, hand}, open, drawn, kNoSuit, first);
    };
    const auto onDiscard = [&](const Tiles& hand, AIUtils::Offer offer, const OpenTiles& open = table()) {
        return robots.searchBestResponse({kSelf, hand}, open, offer, kNoSuit);
    };
    // The two 20s are the bamboos to be rid of. A pong of 0 brings a turn on which one of them is
    // thrown, but a third 20 is refused although it would make a pong.
    const Tiles holdsBamboos{0, 0, 1, 2, 3, 4, 5, 6, 32, 33, 34, 20, 20};
    const auto missingBamboo = [&](int tile) {
        return robots.searchBestResponse({kSelf, holdsBamboos}, table(), {tile, 1}, 1);
    };
    // The choices are made while this table is filled, and the loop below just compares them. The
    // tile is the one to throw or to kong, and kNoTile for a win or a pass.
    const struct {
        const char* name;
        QYOPTDATA choice;
        OPT_TYPE option;
        int tile;
    } cases[] = {
        {"a ready seat wins on its draw", AIUtils::searchReadyOpt(waitsForNineDots, 40, true), Hu, kNoTile},
        {"a ready seat throws its draw", AIUtils::searchReadyOpt(waitsForNineDots, 33, true), Discard, 33},
        {"a ready seat lets a discard go", AIUtils::searchReadyOpt(waitsForNineDots, 33, false), Pass, kNoTile},
        {"a self-drawn plain win", onDraw(waitsForNineDots, 40), Hu, kNoTile},
        {"ready on the first turn", onDraw(waitsForNineDots, 33, table(), true), Ready, 40},
        {"not ready later", onDraw(waitsForNineDots, 33), Discard, 40},
        {"a draw onto a pong", onDraw({0, 1, 2, 3, 4, 5, 16, 17, 18, 40}, 8, withPong), Kong, 8},
        {"a fourth copy drawn", onDraw({0, 1, 2, 3, 4, 5, 8, 8, 8, 16, 17, 40, 40}, 8), Kong, 8},
        {"a plain win on a discard needs a reason", onDiscard(plainWait, {35, 1}), Pass, kNoTile},
        {"an own kong is one", onDiscard({3, 4, 5, 16, 17, 18, 33, 34, 40, 40}, {35, 1}, withKong), Hu, kNoTile},
        {"seven pairs win on any discard", onDiscard(sixPairs, {36, 1}), Hu, kNoTile},
        {"a kong being added can be robbed", onDiscard(plainWait, {35, 1, false, KONG_STATE::Robbable}), Hu, kNoTile},
        {"but not ponged", onDiscard(plainWait, {40, 1, false, KONG_STATE::Robbable}), Pass, kNoTile},
        {"a pong that throws the missing suit", missingBamboo(0), Pong, 20},
        {"the missing suit is let go", missingBamboo(20), Pass, kNoTile},
        {"a pong that brings the hand nearer", onDiscard({0, 0, 1, 2, 3, 16, 17, 18, 32, 33, 34, 40, 40}, {0, 1}), Pong,
         32},
    };
    // The last case holds 0, 0 and could be completed by the third 0, but a plain win needs a
    // reason. It pongs instead and throws 32, which leaves 33 and 34 waiting for 32 or 35.
    for (const auto& each : cases) {
        EXPECT_THAT(each.choice.options, testing::ElementsAre(each.option)) << each.name;
        EXPECT_EQ(each.choice.tile, each.tile) << each.name;
    }
}

TEST(RoreDiRobot, MissesTheShortestSuitThatCostsLeast) {
    // In the second hand the first two suits have four tiles each, but 16, 19, 22, 24 hold no run
    // while 0, 1, 2, 3 do, so suit 1 goes. In the third, suit 0 is the shortest with three tiles.
    const struct {
        Tiles tiles;
        int suit;
    } cases[] = {
        {{0, 1, 2, 4, 16, 17, 18, 20, 32, 33, 34, 36, 38}, 0},
        {{0, 1, 2, 3, 16, 19, 22, 24, 32, 35, 36, 38, 40}, 1},
        {{0, 3, 6, 16, 17, 18, 19, 20, 32, 33, 34, 35, 36}, 0},
    };
    for (const auto& each : cases) EXPECT_EQ(AIUtils::selectMissingSuit(each.tiles), each.suit) << &each - cases;
}

TEST(RoreDiRobot, KeepsLateDiscardsOfASeatWithAKong) {
    AIUtils robots;
    robots.initAI(2);
    auto open = OpenTiles::untouched(2);
    robots.addHistory(1, 5, open);
    // 47 copies of tile 20, a list long enough for a late hand.
    open.allOutTiles[0] = Tiles(47, 20);
    robots.addHistory(1, 6, open);
    // The kong makes the difference: the 5 and the 6 came before it and were not kept, the 8 is.
    // Setting up the robots again empties the history.
    open.allKongs[1] = {7};
    robots.addHistory(1, 8, open);
    EXPECT_THAT(robots.discardsHistory(1), testing::ElementsAre(8));
    robots.initAI(2);
    EXPECT_TRUE(robots.discardsHistory(1).empty());
}

}  // namespace
