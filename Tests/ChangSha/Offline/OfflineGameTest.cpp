/*
 * Plays whole hands of the offline game with no views. A test stacks the wall, lets the player
 * deal, choose and discard, and moves the clock with engine::stepFor, so the robots act at known
 * times; then it reads the table model or the events collected by Heard. The seeded tests leave
 * the wall to the random generator instead and check what must hold at the end of a hand. Heard
 * and other listeners have to exist before the step whose events they are to catch.
 */
#include <gmock/gmock.h>

#include "ChangSha/Model/CSOfflineModel.h"
#include "ChangSha/Offline/CSOfflineDefaultGame.h"
#include "Game/Model/OnlineModel.h"
#include "LocalStorage/Model/LocalStorageModel.h"
#include "Tests/Support/Heard.h"
#include "Tests/Support/Soak.h"
#include "Tools/Drive/ViewlessPlayer.h"

using testing::ElementsAre;
using Tiles = std::vector<int>;

namespace {

// The last tile of the wall, drawn for hai-di, is shown nowhere until a seat takes it, and a hand that every seat
// passes ends with it untaken. Each hand begins without it.
class LastTileOfTheWall : public EventWrapper {
public:
    // The flag has to last after the hand ends, when the tiles are counted, so it is cleared by
    // the next Start and not by the result.
    LastTileOfTheWall() {
        addEventListener(NTF_PROCESS, [this](const ProcessStep& step) {
            if (step.step == PROCESS::Start) isUntaken = false;
        });
        addEventListener(NTF_HAIDI_ACTION, [this] { isUntaken = true; });
        addEventListener(NTF_TILE_GRAB, [this] { isUntaken = false; });
    }

    bool isUntaken = false;
};

// Every tile that the model still shows, with those that only the result holds.
int tilesAccountedFor(const CSGameModel& table, bool isLastTileUntaken) {
    int count = table.getRemainTiles() + isLastTileUntaken;
    std::set<int> winningTiles;
    for (int seat = 0; seat < kChangShaSeats; ++seat) {
        count += table.getHandTiles(seat).tiles.size() + table.getOutTiles(seat).size() +
                 4 * table.getKongTiles(seat).size() +
                 3 * (table.getPongTiles(seat).size() + table.getChowTiles(seat).size());
        // Two winners on one discard hold the same tile, so the set counts it once.
        if (const Tiles won = table.getHuTiles(seat); !won.empty()) winningTiles.insert(won.front());
    }
    using enum CS_WIN_TYPE;
    // In a hai-di win the bird is the tile that was won with and is already in the set.
    // KongYaoDraw adds one for a tile that none of the other counts holds.
    const bool birdIsWinningTile = table.getWinType() == HaiDiDraw || table.getWinType() == HaiDiDiscard;
    return count + winningTiles.size() + (table.getWinType() == KongYaoDraw) +
           (birdIsWinningTile ? 0 : table.getCatchBirds().size());
}

class OfflineGame : public testing::Test {
protected:
    OfflineGame() {
        model<OnlineModel>().setPlayType(PLAY_TYPE::ChangSha);
        game = make<CSOfflineDefaultGame>();
    }

    // The player is the banker. The tiles that are not named follow the named draws, ascending.
    // A short wall holds only the named draws.
    void stack(const std::vector<Tiles>& hands, const Tiles& draws = {}, bool isShort = false) {
        // Tile numbers run 0 to 8, 16 to 24 and 32 to 40, one range for a suit, four of each; 6 is
        // the 7 of characters. Sorting makes the rest independent of how the wall was shuffled.
        Tiles wall, rest = game::sorted(CSMJCardUtil::ShuffledWall(0));
        for (const Tiles& hand : hands) wall.insert(wall.end(), hand.begin(), hand.end());
        wall.insert(wall.end(), draws.begin(), draws.end());
        // A tile named more often than the wall has it stops here with its number. The assertion
        // leaves only this method, so the test goes on with the wall not stacked.
        for (const int tile : wall) ASSERT_TRUE(game::removeFirst(rest, tile)) << tile;
        if (!isShort) wall.insert(wall.end(), rest.begin(), rest.end());
        game->stackWall(wall);
    }

    void deal(const std::vector<Tiles>& hands, const Tiles& draws) {
        stack(hands, draws);
        player.deal(*game);
        if (player.offer) player.choose(OPT_TYPE::Pass);
        engine::stepFor(1.5f);
    }

    // Plays the hand seeded by its number with the player's choices at random: every tile is accounted for at its end,
    // and the scores cancel.
    void playSeeded(int seed) {
        engine::Random::seed(seed);
        ASSERT_TRUE(player.playHand(*game, true)) << "seed " << seed;
        ASSERT_EQ(tilesAccountedFor(table, lastTile.isUntaken), 108) << "seed " << seed;
        int sum = 0;
        for (const auto& item : table.getResultData().items) sum += item.total_score;
        ASSERT_EQ(sum, 0) << "seed " << seed;
        ASSERT_EQ(table.getWinner().empty(), table.getResultType() == RESULT_TYPE::NoWinner) << "seed " << seed;
    }

    // Robots without a start-of-hand win, of whom the first throws 8 away at once.
    const Tiles right{8, 1, 2, 17, 18, 19, 21, 22, 33, 34, 36, 37, 38};
    const Tiles opposite{1, 3, 4, 5, 17, 18, 21, 22, 23, 33, 34, 36, 37};
    const Tiles left{2, 3, 4, 5, 17, 19, 21, 22, 23, 33, 35, 36, 38};

    CSGameModel& table = model<CSGameModel>();
    ViewlessPlayer player;
    LastTileOfTheWall lastTile;
    RefPtr<CSOfflineDefaultGame> game;
};

// Dealt hands: the player's holds no start-of-hand win, or only a missing suit; the right seat's four 7s are one.
const Tiles kMineWithoutHandHu{0, 1, 2, 4, 16, 17, 18, 20, 32, 33, 34, 36, 39, 40};
const Tiles kMineWithoutDots{0, 1, 2, 3, 4, 5, 7, 16, 17, 18, 19, 20, 21, 23};
const Tiles kRightsFourSevens{6, 6, 6, 6, 8, 1, 2, 17, 18, 19, 33, 34, 36};

bool isBankersTurn(const ProcessStep& step) {
    return step.step == PROCESS::Discard;
}

TEST_F(OfflineGame, TheBankerBeginsHalfASecondAfterTheDealOrAfterTheRobotsShowTheirStartOfHandWins) {
    Heard<ProcessStep> steps(NTF_PROCESS);
    stack({kMineWithoutHandHu, right, opposite, left});
    player.deal(*game);
    // Without a show the banker's turn falls between 0.4 and 0.6 seconds after the deal. In the
    // second hand the show comes between 0.9 and 1.1 seconds, and the turn half a second later,
    // between 1.4 and 1.6.
    engine::stepFor(0.4f);
    EXPECT_FALSE(player.mustDiscard);
    engine::stepFor(0.2f);
    EXPECT_TRUE(player.mustDiscard);
    EXPECT_THAT(steps.all, testing::Contains(ProcessStep{PROCESS::Discard, 15, SEAT::Self}));

    Heard<QYACTIONTYPE> shown(NTF_SHOW_ACTION);
    Heard<QYTILEPLAY> played(NTF_TILE_PLAY);
    stack({kMineWithoutHandHu, kRightsFourSevens, opposite, left});
    player.deal(*game);
    engine::stepFor(0.9f);
    EXPECT_TRUE(shown.all.empty());
    engine::stepFor(0.2f);
    EXPECT_THAT(shown.all, ElementsAre(QYACTIONTYPE{SEAT::Right, ACTION_TYPE::HandHu}));
    EXPECT_EQ(table.getHandHu(SEAT::Right), std::vector{CS_HU_TYPE::FourOfAKind});
    engine::stepFor(0.3f);
    EXPECT_FALSE(player.mustDiscard);
    engine::stepFor(0.2f);
    ASSERT_TRUE(player.mustDiscard);

    dispatchEvent(EVT_TILE_PLAY, {SEAT::Right, 40});
    EXPECT_TRUE(played.all.empty()) << "only the player's own discard is taken";
    steps.all.clear();
    player.discard(40);
    EXPECT_EQ(played.all.size(), 1u);
    EXPECT_THAT(steps.all, testing::Contains(ProcessStep{PROCESS::Grab, 15, SEAT::Right}));
}

// The robots' start-of-hand wins take a second to show; a player who passes his own at once still waits for them.
TEST_F(OfflineGame, APassOnTheOwnStartOfHandWinWaitsForTheRobotsToShowTheirs) {
    // Both listeners write to one list, which keeps their order. The pass comes at 0.1 seconds,
    // long before the show at about 1, so a banker who did not wait would stand first.
    std::vector<std::string> order;
    player.addEventListener(NTF_SHOW_ACTION, [&] { order.push_back("show"); });
    player.addEventListener(NTF_PROCESS, [&](const ProcessStep& step) {
        if (isBankersTurn(step)) order.push_back("banker");
    });
    stack({kMineWithoutDots, kRightsFourSevens, opposite, left});
    player.deal(*game);
    ASSERT_TRUE(player.offer);
    EXPECT_THAT(player.offer->options, ElementsAre(OPT_TYPE::HandHu, OPT_TYPE::Pass));
    engine::stepFor(0.1f);
    player.choose(OPT_TYPE::Pass);
    engine::stepFor(3);
    EXPECT_THAT(order, ElementsAre("show", "banker"));
    EXPECT_TRUE(table.getHandHu(SEAT::Self).empty());
    EXPECT_TRUE(player.mustDiscard);
}

// Two tiles are left after the deal. The right seat, which draws next, holds three 7s of characters.
TEST_F(OfflineGame, TheLastTileGoesToHaiDiUnlessItReplacesAKongAndThenARobotWithoutAWinEndsTheHand) {
    const Tiles threeSevens{6, 6, 6, 0, 1, 2, 32, 33, 34, 19, 24, 35, 38};
    // The wall holds 53 dealt tiles and the two draws. After the player's 40 the clock runs in
    // whole seconds until isDone holds, for 30 at most, so callers must check the condition
    // themselves.
    const auto play = [&](const Tiles& draws, auto isDone) {
        stack({kMineWithoutHandHu, threeSevens, opposite, left}, draws, true);
        player.deal(*game);
        engine::stepFor(1);
        player.discard(40);
        for (int second = 0; second < 30 && !isDone(); ++second) engine::stepFor(1);
    };
    Heard<ProcessStep> steps(NTF_PROCESS);
    Heard<QYTILEPLAY> grabs(NTF_TILE_GRAB);
    const auto hasHaiDi = [&] { return std::ranges::count(steps.all, PROCESS::HaiDi, &ProcessStep::step) > 0; };

    // The right seat draws 8 and one tile is left, which is offered as hai-di rather than grabbed.
    play({8, 24}, hasHaiDi);
    ASSERT_TRUE(hasHaiDi());
    EXPECT_EQ(grabs.all.size(), 1u) << "the last tile is not simply drawn";

    steps.all.clear();
    grabs.all.clear();
    Heard<QYTILEPLAY> plays(NTF_TILE_PLAY);
    // The drawn 6 completes four 7s, and the kong takes 8, the last tile, as its replacement.
    // There is no win with it and nothing may be discarded, so the hand ends.
    play({6, 8}, [&] { return player.hasResult; });
    ASSERT_TRUE(player.hasResult);
    EXPECT_FALSE(hasHaiDi());
    EXPECT_THAT(grabs.all, ElementsAre(QYTILEPLAY{SEAT::Right, 6}, QYTILEPLAY{SEAT::Right, 8}));
    EXPECT_EQ(table.getKongTiles(SEAT::Right).size(), 1u);
    EXPECT_THAT(plays.all, ElementsAre(QYTILEPLAY{.seat = SEAT::Self, .tile = 40, .tiles = {40}}))
        << "nothing is discarded after the last tile";
    EXPECT_EQ(table.getResultType(), RESULT_TYPE::NoWinner);
}

TEST_F(OfflineGame, TheBankersBigWinOnADiscardIsDoubledByTwoBirdsAndStored) {
    // After the 40 the hand waits on 8 or 24 for all pongs. The right seat draws 35 and throws 8,
    // which leaves 0, 1, 2 and 3 next on the wall for the birds. The 55 tiles are 108 less 14 and
    // three times 13.
    deal({{0, 0, 0, 16, 16, 16, 32, 32, 32, 8, 8, 24, 24, 40}, right, opposite, left}, {35, 0, 1, 2, 3});
    EXPECT_EQ(table.getRemainTiles(), 55);
    player.discard(40);
    player.discard(24);
    EXPECT_THAT(table.getOutTiles(0), ElementsAre(40)) << "a discard out of turn is ignored";
    engine::stepFor(2);
    ASSERT_TRUE(player.offer);
    EXPECT_THAT(player.offer->options, ElementsAre(OPT_TYPE::Hu, OPT_TYPE::Pong, OPT_TYPE::Pass));
    player.choose(OPT_TYPE::Hu, {8});

    const auto mine = table.getResultData().items.front();
    EXPECT_EQ(mine.total_score, 28);
    EXPECT_EQ(mine.result_lines.at(0).texts.at(0).text, "点炮胡(碰碰胡,庄,共中2鸟)(下家)");
    model<CSOfflineModel>().loadRecord();
    EXPECT_EQ(model<CSOfflineModel>().getRecord(), (OfflineStats{.win = 1, .exp = 28}));
    EXPECT_EQ(model<LocalStorageModel>().getRecordOfflineGameCount(), 1);
}

TEST_F(OfflineGame, AfterAKongWithDiceTheDrawsAreDiscardedForThePlayer) {
    // The right seat's 8 makes the kong with the player's three. The next two tiles, 24 and 24,
    // give no win and go straight to his discards after the 40.
    deal({{8, 8, 8, 0, 0, 0, 16, 16, 16, 32, 32, 32, 20, 40}, right, opposite, left},
         {35, 24, 24, 39, 39, 39, 6, 6, 6});
    player.discard(40);
    engine::stepFor(2);
    player.choose(OPT_TYPE::KongYao, {8});
    engine::stepFor(6);
    EXPECT_THAT(table.getOutTiles(0), ElementsAre(40, 24, 24));
    // A fourth discard, made without the player, ends the wait. His hand has 10 tiles as before:
    // 13 less the three that went into the kong.
    for (int second = 0; second < 60 && table.getOutTiles(0).size() == 3 && !player.hasResult; ++second)
        engine::stepFor(1);
    EXPECT_FALSE(player.mustDiscard);
    EXPECT_EQ(table.getHandTiles(0).tiles.size(), 10u);
    EXPECT_FALSE(player.hasResult);
}

TEST_F(OfflineGame, TwoWinsOnOneDiscardCountTheBirdsFromTheFirstWinnerAfterIt) {
    // Waits on 5 or 8, so the right seat's 8 wins for this seat as well as for the player. Going
    // round from the right seat, the opposite one comes first, so the birds are counted from
    // there.
    const Tiles waitsOnNine{1, 2, 3, 17, 18, 19, 33, 34, 35, 4, 4, 6, 7};
    deal({{0, 0, 0, 16, 16, 16, 32, 32, 32, 8, 8, 24, 24, 40}, right, waitsOnNine, left}, {35});
    player.discard(40);
    engine::stepFor(2.5f);
    player.choose(OPT_TYPE::Hu, {8});

    ASSERT_TRUE(player.hasResult);
    EXPECT_THAT(table.getWinner(), testing::SizeIs(2));
    EXPECT_EQ(table.getFirerSeat(), SEAT::Right);
    EXPECT_EQ(table.getCatchBirdsPlayer(), SEAT::Opposite);
    EXPECT_EQ(table.getBankerSeat(), SEAT::Right) << "the firer of a double win deals next";
    EXPECT_THAT(table.getOutTiles(SEAT::Right), testing::IsEmpty());
    const auto items = table.getResultData().items;
    ASSERT_EQ(items.size(), 4u);
    EXPECT_TRUE(items[0].is_winner);
    EXPECT_TRUE(items[2].is_winner) << "the items run 0, 3, 2, 1";
    EXPECT_TRUE(items[3].is_firer);
}

// The right seat throws its 9 of characters away first. The opposite seat, which comes next, could chow it.
class ClaimsOnTheRightsNine : public OfflineGame {
protected:
    // Hides the base method, which is why that is called by its full name, and the parameter left
    // takes the place of the member of that name. The opposite seat holds 6 and 7, so the right
    // seat's 8 completes a chow.
    void deal(const Tiles& mine, const Tiles& left) {
        OfflineGame::deal({mine, right, {3, 4, 5, 6, 7, 17, 18, 21, 22, 23, 33, 34, 36}, left}, {35});
        player.discard(40);
        engine::stepFor(2.5f);
    }

    // The Pair hands hold two 8s and can pong the discard; the None hands hold no 8 and cannot.
    const Tiles myPair{8, 8, 1, 3, 4, 16, 18, 20, 22, 32, 34, 36, 38, 40};
    const Tiles myNone{0, 1, 3, 4, 16, 18, 20, 22, 32, 34, 36, 38, 39, 40};
    const Tiles leftPair{2, 8, 8, 17, 19, 20, 23, 33, 35, 37, 38, 39, 39};
    const Tiles leftNone{2, 3, 4, 17, 19, 20, 23, 33, 35, 37, 38, 39, 39};
    const std::vector<Tiles> chowOfNine{{6, 7, 8}};
};

TEST_F(ClaimsOnTheRightsNine, ARobotsChowWaitsForThePlayersPongAndFollowsHisPass) {
    deal(myPair, leftNone);
    ASSERT_TRUE(player.offer);
    EXPECT_THAT(player.offer->options, ElementsAre(OPT_TYPE::Pong, OPT_TYPE::Pass));
    engine::stepFor(5);
    EXPECT_TRUE(table.getChowTiles(SEAT::Opposite).empty()) << "the chow waits as long as the player may pong";

    player.choose(OPT_TYPE::Pass);
    // The robot's delay is counted from the pass, not from the discard more than five seconds ago:
    // nothing after 1.5 seconds, the chow by 2.5.
    engine::stepFor(1.5f);
    EXPECT_TRUE(table.getChowTiles(SEAT::Opposite).empty());
    engine::stepFor(1);
    EXPECT_EQ(table.getChowTiles(SEAT::Opposite), chowOfNine);
}

TEST_F(ClaimsOnTheRightsNine, ThePlayersPongBeatsARobotsChow) {
    deal(myPair, leftNone);
    player.choose(OPT_TYPE::Pong, {8});
    engine::stepFor(3);
    EXPECT_THAT(table.getPongTiles(SEAT::Self), ElementsAre(8));
    EXPECT_TRUE(table.getChowTiles(SEAT::Opposite).empty());
    EXPECT_THAT(table.getOutTiles(SEAT::Right), testing::IsEmpty());
}

TEST_F(ClaimsOnTheRightsNine, APongOfALaterSeatBeatsTheChowOfTheNext) {
    deal(myNone, leftPair);
    EXPECT_FALSE(player.offer);
    engine::stepFor(2);
    EXPECT_THAT(table.getPongTiles(SEAT::Left), ElementsAre(8));
    EXPECT_TRUE(table.getChowTiles(SEAT::Opposite).empty());
}

TEST_F(OfflineGame, ARobotsPongBeatsThePlayersChowWhoIsAskedToWait) {
    const Tiles pairOfNines{8, 1, 2, 17, 18, 19, 24, 24, 33, 34, 36, 37, 38};
    const Tiles nothingForTheLeft{4, 5, 6, 4, 5, 6, 20, 21, 22, 21, 22, 23, 40};
    const Tiles throwsNine{0, 1, 2, 16, 17, 18, 32, 33, 34, 36, 37, 38, 24};
    // The turn passes right, opposite, left, and within 6.5 seconds the left seat has thrown its
    // 24. The player could chow it with 22 and 23, the right seat pong it with two 24s.
    deal({{22, 23, 0, 3, 5, 6, 16, 20, 32, 35, 39, 39, 7, 40}, pairOfNines, nothingForTheLeft, throwsNine},
         {35, 40, 3});
    int waits = 0;
    player.addEventListener(NTF_OTHER_OPT_TIP, [&] { ++waits; });
    player.discard(40);
    engine::stepFor(6.5f);
    ASSERT_THAT(table.getOutTiles(SEAT::Left), ElementsAre(24));
    ASSERT_TRUE(player.offer);
    EXPECT_THAT(player.offer->options, ElementsAre(OPT_TYPE::Chow, OPT_TYPE::Pass));

    player.choose(OPT_TYPE::Chow, {22, 24});
    // The choice is not carried out at once: the player gets one notice to wait while the robot's
    // better claim is open, and then loses the tile to it.
    EXPECT_EQ(waits, 1);
    engine::stepFor(2);
    EXPECT_THAT(table.getPongTiles(SEAT::Right), ElementsAre(24));
    EXPECT_TRUE(table.getChowTiles(SEAT::Self).empty());
}

TEST_F(OfflineGame, SeededHandsEndWithEveryTileAndScoresThatCancel) {
    std::set<CS_WIN_TYPE> ways;
    // Each hand is seeded by its number, yet the game carries something from the hands before it: a hand is played
    // again with those before it.
    for (SeededRounds hand("seeded hands", {.usually = 2000, .soakingAtLeast = 5000}); hand.next();) {
        playSeeded(hand.number());
        ways.insert(table.getWinType());
    }
    using enum CS_WIN_TYPE;
    EXPECT_THAT(ways,
                testing::IsSupersetOf({None, SelfDrawn, Discard, HaiDiDraw, KongYaoDraw, KongYaoDiscard, RobbedKong}));
}

// A drawn hand whose last tile no seat took, then one won on the banker's first discard, in which nobody draws.
TEST_F(OfflineGame, ALastTileLeftUntakenIsNotCountedInTheNextHand) {
    // The banker's seat carries over between hands and affects how a seed plays out, so it is
    // fixed first.
    table.setBankerSeat(SEAT::Left);
    playSeeded(107292);
    // A change in how the game uses random numbers can give these seeds other hands; these checks
    // then fail, and new seeds are needed. In the second hand no grab clears the flag, so its
    // count of 108 rests on the reset at Start.
    ASSERT_EQ(table.getResultType(), RESULT_TYPE::NoWinner);
    ASSERT_TRUE(lastTile.isUntaken);
    playSeeded(107293);
    EXPECT_EQ(table.getWinType(), CS_WIN_TYPE::Earthly);
}

}  // namespace
