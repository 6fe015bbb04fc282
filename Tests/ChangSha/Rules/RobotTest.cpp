/*
 * Checks the moves chosen for a computer-played seat and the bookkeeping behind the rules of a
 * table. Each case gives a hand to CSAIUtils, and moveOf reduces the decision to a Move that one
 * comparison checks whole. A tile's id is 16 times its suit plus its face counted from 0, so 21 is
 * the 6 of bamboo and 40 the 9 of dots. The last test runs one CSMJRules through a sequence of
 * calls, and its checks depend on the calls before them.
 */
#include <gmock/gmock.h>

#include "ChangSha/Rules/CSAIUtils.h"
#include "ChangSha/Rules/CSMJRules.h"
#include "ChangSha/Rules/TileFunctions.h"

using testing::ElementsAre;
using Tiles = std::vector<int>;
using enum OPT_TYPE;

namespace {

SeatTiles holding(Tiles hand, Tiles pongs = {}) {
    SeatTiles own;
    own.hand = std::move(hand);
    own.pongs = std::move(pongs);
    return own;
}

// What a decision comes to: its one option, the tile it names and the tiles it concerns.
struct Move {
    OPT_TYPE option;
    int tile;
    CS_KONG_TYPE kongType;
    Tiles optionTiles;

    bool operator==(const Move&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Move& move) {
        return out << static_cast<int>(move.option) << " tile " << move.tile << " kong "
                   << static_cast<int>(move.kongType) << " " << testing::PrintToString(move.optionTiles);
    }
};

// Needs a decision of exactly one option and at most one entry of tiles. An option without an
// entry comes back with an empty list, so cases that throw or pass expect {}.
Move moveOf(const QYCSOPTDATA& choice) {
    EXPECT_EQ(choice.options.size(), 1u);
    EXPECT_LE(choice.optionTiles.size(), 1u);
    const OPT_TYPE option = choice.options.front();
    const auto tiles = choice.optionTiles.find(option);
    return {option, choice.tile, choice.kongType, tiles == choice.optionTiles.end() ? Tiles{} : tiles->second};
}

constexpr CS_KONG_TYPE kNone = CS_KONG_TYPE::None, kConcealed = CS_KONG_TYPE::Concealed, kAdded = CS_KONG_TYPE::Added,
                       kExposed = CS_KONG_TYPE::Exposed;

// Three 6s of bamboo beside runs of every suit and a lone 9 of dots.
const Tiles kSixesOfBamboo{21, 21, 21, 0, 1, 2, 32, 33, 34, 5, 6, 7, 40};
// The ids 5 and 6 wait for 4 or 7, hence the name. The pair 4, 4 is a pair of fives, which a plain
// win accepts, so either tile wins.
const Tiles kWaitsOnSevenOrFour{0, 1, 2, 16, 17, 18, 32, 33, 34, 5, 6, 4, 4};

TEST(Robot, ThrowsTheFirstIsolatedTileOfASuitElseTheFirstTileOfTheHand) {
    EXPECT_EQ(CSAIUtils::searchBestPlay({0, {0, 1, 6, 36, 36}}), 6);
    EXPECT_EQ(CSAIUtils::searchBestPlay({0, {2, 0, 1, 24}}), 2) << "a tile alone in its suit is not isolated";
    // 3 and 1 count as neighbours although 2 is missing between them. 16 and 20 lie four apart, so
    // both are isolated and the earlier one goes.
    EXPECT_EQ(CSAIUtils::searchBestPlay({0, {3, 1, 16, 20, 40, 36}}), 16);
    EXPECT_EQ(CSAIUtils::searchBestPlay({0, {}}), kNoTile);

    Tiles sorted{1, 2, 16, 18, 32};
    CSAIUtils::insertCard(sorted, 17);
    EXPECT_THAT(sorted, ElementsAre(1, 2, 16, 17, 18, 32));
}

TEST(Robot, AfterADrawWinsThenKongsAndElseThrowsATileHeldBefore) {
    // KongYao is expected only where ready and kongYaoAllowed are both true; otherwise the same
    // quad is a plain Kong. With an earlier quad the move's tile is 21, the quad, while the
    // option's tiles hold 40, the tile drawn. In the last case the drawn 24 has no neighbour
    // either, yet 40 goes, as the throw comes from the tiles held before.
    const struct {
        const char* what;
        SeatTiles own;
        int drawn;
        bool ready, kongYaoAllowed;
        Move move;
    } kCases[] = {
        {"fourth 6, not ready", holding(kSixesOfBamboo), 21, false, true, {Kong, 21, kConcealed, {21}}},
        {"fourth 6, ready", holding(kSixesOfBamboo), 21, true, true, {KongYao, 21, kConcealed, {21}}},
        {"fourth 6, wall too short", holding(kSixesOfBamboo), 21, true, false, {Kong, 21, kConcealed, {21}}},
        {"an earlier quad",
         holding({21, 21, 21, 21, 0, 1, 2, 32, 33, 34, 5, 6, 40}),
         40,
         true,
         true,
         {KongYao, 21, kConcealed, {40}}},
        {"onto a pong", holding({0, 1, 2, 32, 33, 34, 5, 6, 7, 40}, {21}), 21, false, true, {Kong, 21, kAdded, {21}}},
        {"onto a pong, ready",
         holding({0, 1, 2, 32, 33, 34, 5, 6, 7, 40}, {21}),
         21,
         true,
         true,
         {KongYao, 21, kAdded, {21}}},
        {"the winning tile", holding(kWaitsOnSevenOrFour), 7, true, true, {Hu, kNoTile, kNone, {7}}},
        {"a 9 of bamboo", holding(kSixesOfBamboo), 24, false, true, {Discard, 40, kNone, {}}},
    };
    for (const auto& [what, own, drawn, ready, allowed, move] : kCases) {
        EXPECT_EQ(moveOf(CSAIUtils::searchBestOpt(own, drawn, ready, allowed)), move) << what;
    }
    EXPECT_THAT(CSAIUtils::searchBestOpt(holding(kWaitsOnSevenOrFour), 7, false, false).huTypes,
                ElementsAre(CS_HU_TYPE::Concealed));
}

// Seat 1 answers; seat 0 sits before it.
TEST(Robot, AnswersADiscardWithAWinBeforeAKongAndChowsOnlyFromTheSeatBefore) {
    // A further 4 makes the run 4, 5, 6 beside the triplet, with 20, 20 as the pair of fives, so
    // the same tile offers a win and a kong.
    const Tiles winsOnFourthFive{4, 4, 4, 5, 6, 0, 1, 2, 32, 33, 34, 20, 20};
    const Tiles pairOfSixes{21, 21, 0, 1, 2, 32, 33, 34, 5, 6, 7, 40, 24};
    // Only 0 and 1 can take the 2 into a run. Nothing left after that is isolated, so the first
    // tile left, 4, is thrown. The pair of nines keeps the 2 from being a win.
    const Tiles chowsThree{0, 1, 4, 5, 6, 16, 17, 18, 32, 33, 34, 40, 40};
    const struct {
        const char* what;
        Tiles hand;
        int tile, fromSeat;
        bool ready;
        Move move;
    } kCases[] = {
        {"win over kong", winsOnFourthFive, 4, 2, true, {Hu, kNoTile, kNone, {4}}},
        {"kong", kSixesOfBamboo, 21, 3, false, {Kong, 21, kExposed, {21}}},
        {"kong, ready", kSixesOfBamboo, 21, 3, true, {KongYao, 21, kExposed, {21}}},
        {"pong, then the lone 9", pairOfSixes, 21, 2, true, {Pong, 40, kNone, {21}}},
        {"chow from the seat before", chowsThree, 2, 0, false, {Chow, 4, kNone, {2}}},
        {"no chow from the opposite", chowsThree, 2, 2, false, {Pass, kNoTile, kNone, {}}},
        {"no chow from the seat after", chowsThree, 2, 3, false, {Pass, kNoTile, kNone, {}}},
    };
    for (const auto& [what, hand, tile, fromSeat, ready, move] : kCases) {
        EXPECT_EQ(moveOf(CSAIUtils::searchBestResponse(1, holding(hand), tile, fromSeat, ready, true)), move) << what;
    }
    EXPECT_EQ(CSAIUtils::searchBestResponse(1, holding(chowsThree), 2, 0, false, true).chowTile, 0);
    EXPECT_THAT(CSAIUtils::searchBestResponse(1, holding(winsOnFourthFive), 4, 2, true, true).huTypes,
                ElementsAre(CS_HU_TYPE::Plain));
}

TEST(Robot, BankerWinsOrKongsTheLowestQuadOnTheDealtHand) {
    const Tiles twoQuads{32, 32, 32, 32, 21, 21, 21, 21, 0, 1, 2, 5, 6, 40};
    EXPECT_EQ(moveOf(CSAIUtils::searchFirstHandOpt({2, twoQuads})), (Move{Kong, 21, kConcealed, {21}}));
    // Nobody drew or threw a tile, so the win lists kNoTile where a win on a single tile lists
    // that tile.
    EXPECT_EQ(moveOf(CSAIUtils::searchFirstHandOpt({2, game::withTile(kWaitsOnSevenOrFour, 7)})),
              (Move{Hu, kNoTile, kNone, {kNoTile}}));
    // None of the fourteen tiles counts as just drawn, so 24 may go here, while the same tiles
    // after a draw of 24 give up 40.
    EXPECT_EQ(moveOf(CSAIUtils::searchFirstHandOpt({2, game::withTile(kSixesOfBamboo, 24)})),
              (Move{Discard, 24, kNone, {}}));
}

TEST(RuleState, KeepsOneClaimOfAKindPerSeatAndTakesBackTheLatestDiscard) {
    CSMJRules rules;
    rules.ReSet();
    EXPECT_EQ(rules.DrawCard(), kNoTile);
    EXPECT_EQ(rules.GetWallCardLeftNum(), 0);

    // The second pong of seat 1 is dropped, but its Hu stays, being of another kind. The claims
    // kept stay in the order they came.
    rules.doQuenePush({1, Pong});
    rules.doQuenePush({1, Pong});
    rules.doQuenePush({2, Pong});
    rules.doQuenePush({1, Hu});
    std::vector<std::pair<int, OPT_TYPE>> queued;
    for (const auto& claim : rules.getQuene()) queued.emplace_back(claim.seat, claim.option);
    EXPECT_THAT(queued, ElementsAre(std::pair(1, Pong), std::pair(2, Pong), std::pair(1, Hu)));

    for (const int tile : {5, 7, 5}) rules.addOutTiles(3, tile);
    // The later of the two 5s goes: 5, 7, 5 becomes 5, 7, where taking the first would leave 7, 5.
    rules.deleteOutTiles(3, 5);
    EXPECT_THAT(rules.getOutTiles(3), ElementsAre(5, 7));

    for (const int tile : {8, 3, 8, 8}) rules.addHandTiles(2, tile);
    rules.deleteHandTiles(2, 8, 2);
    EXPECT_THAT(rules.GetPlayerHandCards(2), ElementsAre(3, 8));

    rules.setCurGrabTile(8);
    rules.ReSet();
    EXPECT_TRUE(rules.GetPlayerHandCards(2).empty());
    EXPECT_TRUE(rules.getOutTiles(3).empty());
    EXPECT_TRUE(rules.getQuene().empty());
    EXPECT_EQ(rules.getCurTile(), kNoTile);
    EXPECT_FALSE(rules.getGrabState());
}

}  // namespace
