/*
 * Plays the offline tables without their views, the test sitting in the player's place. The
 * fixture's listeners boil the table's events down to an offer, a due discard and a result; the
 * test answers with events of its own and steps the frames so that the robots move. Some tests
 * deal fixed hands and a fixed wall to reach one rule, while the soak plays shuffled hands at
 * random and counts the tiles after each. A game must be made before anything is dealt. The tests
 * at the end call the robots' hand arithmetic without a table.
 */
#include <gmock/gmock.h>

#include "App/Framework/AppView.h"
#include "Engine/Core/Frame.h"
#include "Engine/Core/Random.h"
#include "Engine/Widgets/EditBox.h"
#include "Game/Model/OfflineModel.h"
#include "Game/Model/OnlineModel.h"
#include "Game/Variants/Offline/OfflineEDGGame.h"
#include "Game/Variants/Offline/OfflineTestTool.h"
#include "Game/Variants/Rules/RobotShapes.h"
#include "Game/Variants/Rules/RobotTing.h"
#include "Shared/Events/OfflineGameEvents.h"
#include "Shared/Events/ResultEvents.h"
#include "Shared/Events/TableEvents.h"
#include "Tests/Support/Soak.h"
#include "Tools/Drive/Driver.h"

using engine::Random;
using testing::ElementsAre;
using Tiles = std::vector<int>;

namespace {

// Plays without the table's views, taking legal choices at random.
class OfflineVariants : public testing::Test, public EventWrapper {
protected:
    OfflineVariants() {
        app.enterEmptyScene();
        addEventListener(NTF_OPTION_TOKEN, [this](const QYTOKENOPTION& token) { offer = token; });
        // The table can take an offer back, so offer has a value just while the player has
        // something to answer.
        addEventListener(NTF_OPTION_CLEAR, [this] { offer.reset(); });
        addEventListener(NTF_OPTION_DISCARD, [this] { mustDiscard = true; });
        addEventListener(NTF_GAME_RESULT, [this] { hasResult = true; });
    }

    template <class Game>
    void sitDown(PLAY_TYPE playType) {
        // Set first, so that the model already holds the play type when the game's constructor
        // runs.
        model<OnlineModel>().setPlayType(playType);
        game = make<Game>();
    }

    // The banker is set after the game is made and before the start event deals. The banker's hand
    // is given with 14 tiles and the others with 13, so a test that passes banker 1 puts the 14 in
    // seat 1.
    void deal(const TestDeal& tiles, int banker = SEAT::Self) {
        sitDown<OfflineDefaultGame>(PLAY_TYPE::RoreDi);
        table().setBankerSeat(banker);
        dispatchEvent(EVT_OFFLINE_TEST_START, tiles);
        dispatchEvent(NTF_UPDATE_DECK);
    }

    void choose(OPT_TYPE option, int tile = kNoTile) {
        // Cleared before the dispatch, because a listener may run inside it and the next offer
        // must survive. For the same reason move() copies the option and the tile out of the offer
        // before it calls this.
        offer.reset();
        dispatchEvent(EVT_OPTION, {{tile}, option});
    }

    void discard(int tile) {
        offer.reset();
        mustDiscard = false;
        dispatchEvent(EVT_TILE_PLAY, {SEAT::Self, tile});
    }

    template <class List>
    static auto anyOf(const List& list) {
        // Both bounds count, hence the minus one: three entries give an index from 0 to 2. The
        // list must not be empty, since at() would throw.
        return list.at(Random::between(0, static_cast<int>(list.size()) - 1));
    }

    // Any offered answer with any of its tiles, and a discard that is the robot's choice or any tile of the hand.
    void move() {
        if (offer) {
            // The upper bound is the size itself, as 0 stands for a pass: with two options, 1
            // takes options[0] and 2 takes options[1].
            const int pick = Random::between(0, static_cast<int>(offer->options.size()));
            if (pick == 0) return choose(OPT_TYPE::Pass);
            const OPT_TYPE option = offer->options[pick - 1];
            return choose(option, anyOf(offer->option_tiles.at(option)));
        }
        if (!mustDiscard) return;
        const Tiles hand = table().getMyHandTiles().tiles;
        // An empty hand goes to the robot too, because anyOf() needs a tile to pick.
        discard(Random::between(0, 1) == 0 || hand.empty() ? robot::searchBestPlay(table().getMyHandTiles(), {}).tile
                                                           : anyOf(hand));
    }

    // Adds up the tiles wherever they lie. The winning tile counts once, however many seats won on
    // it; a pong is stored as one id but stands for three tiles, a kong for four. Right after a
    // deal to four seats, 55 in the wall and 53 in the hands make 108.
    int tilesAccountedFor() {
        int count = table().getRemainTiles() + (table().getHuTile() != kNoTile);
        for (int seat = 0; seat < kMaxSeats; ++seat) {
            count += table().getHandTiles(seat).tiles.size() + table().getOutTiles(seat).size() +
                     3 * table().getPongTiles(seat).size() + 4 * table().getKongTiles(seat).size();
        }
        return count;
    }

    // The shuffle follows the stepped clock, so every hand has its own wall.
    void playHands(int dealtWall) {
        std::set<WIN_TYPE> ways;
        for (SeededRounds round("hands", {.usually = 100, .soakingAtLeast = 500}); round.next();) {
            const int hand = round.number();
            offer.reset();
            // Lowered before start(): a hasResult left from the last hand would end the loop below
            // before its first step.
            mustDiscard = hasResult = false;
            game->start();
            ASSERT_EQ(table().getRemainTiles(), dealtWall);
            dispatchEvent(NTF_UPDATE_DECK);
            // Three times in four the table's own suggestion is taken, otherwise a random suit,
            // which may be one that the hand holds many of.
            const int suit =
                Random::between(0, 3) == 0 ? Random::between(0, game::kSuits - 1) : table().getInviteMissingSuit();
            dispatchEvent(EVT_OPTION, {{suit}, OPT_TYPE::SelectMissing});
            // The limit turns a hand that hangs into a failed assertion instead of an endless
            // loop.
            for (int step = 0; step < 1000 && !hasResult; ++step) {
                engine::stepFrame(2);
                // One step in ten sets automatic play, and a third of those switch it on, so a
                // hand can change hands midway.
                if (Random::between(0, 9) == 0) dispatchEvent(EVT_OPTION_AUTO, Random::between(0, 2) == 0);
                move();
            }
            ASSERT_TRUE(hasResult) << "hand " << hand;
            ASSERT_EQ(tilesAccountedFor(), 108) << "hand " << hand;
            for (const QYCHICKDATA& chick : table().getResultData().chicks)
                ASSERT_GE(chick.count, 0) << "hand " << hand;
            ways.insert(table().getWinType());
        }
        // Looked at after the last round, since one hand need not end in either way; further ways
        // may turn up as well.
        EXPECT_THAT(ways, testing::IsSupersetOf({WIN_TYPE::SelfDrawn, WIN_TYPE::Discard}));
    }

    static GameModel& table() { return model<GameModel>(); }
    static Tiles scores() {
        Tiles totals;
        for (const QYRESULTITEM& item : table().getResultData().items) totals.push_back(item.total_score);
        return totals;
    }

    // Far from ready, and without a one or a nine of bamboo.
    const Tiles scattered{0, 3, 6, 8, 17, 20, 23, 32, 35, 38, 40, 1, 18};

    // Declared before game, so it is destroyed after it.
    Driver app;
    RefPtr<OfflineGameBase> game;
    std::optional<QYTOKENOPTION> offer;
    bool mustDiscard = false;
    bool hasResult = false;
};

TEST_F(OfflineVariants, AHeavenlyWinIsPaidByAllAndStored) {
    // The player's 14 tiles are four runs and a pair of 40, a win before any discard. Three seats
    // pay 30 each, which makes his 90.
    deal({{{0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 32, 33, 34, 40, 40}}, {1, scattered}, {2, scattered}, {3, scattered}},
          {23, 5}});
    choose(OPT_TYPE::Hu);
    EXPECT_EQ(table().getWinType(), WIN_TYPE::Heavenly);
    EXPECT_THAT(scores(), ElementsAre(90, -30, -30, -30));
    EXPECT_THAT(table().getResultData().chick_ids, ElementsAre(24));
    // Loads the record again, so that the comparison is with what was stored.
    model<OfflineModel>().loadRecord();
    EXPECT_EQ(model<OfflineModel>().getRecord(), (OfflineStats{.win = 1, .exp = 90}));
}

TEST_F(OfflineVariants, ARobotsRobbedKongStaysAPongAndOnlyTheRobotPays) {
    const Tiles pongsFour{4, 4, 17, 18, 19, 21, 22, 23, 33, 34, 37, 37, 8};
    const Tiles waitsForFour{3, 5, 17, 18, 19, 20, 21, 22, 32, 33, 34, 39, 39};
    // Seat 1 pongs the 4 that the player throws. From the wall seats 2 and 3 then draw the 0s, the
    // player the 24, and seat 1 the last 4, which it adds to its pong. That 4 is the tile missing
    // between the player's 3 and 5.
    deal({{{0, game::withTile(waitsForFour, 4)}, {1, pongsFour}, {2, scattered}, {3, scattered}}, {0, 0, 24, 4}});
    discard(4);
    // Offers on other tiles are passed over, and the player throws back what he draws until the
    // kong comes.
    for (int step = 0; step < 20 && !(offer && table().getCurTile() == 4); ++step) {
        engine::stepFrame(2);
        if (mustDiscard) discard(table().getCurTile());
    }
    choose(OPT_TYPE::Hu, 4);
    EXPECT_EQ(table().getWinType(), WIN_TYPE::RobbedKong);
    EXPECT_THAT(table().getPongTiles(1), testing::Contains(4));
    EXPECT_THAT(scores(), ElementsAre(1, -1, 0, 0));
}

TEST_F(OfflineVariants, TwoWinnersTakeOneTileFromTheDiscards) {
    const Tiles waitsForChick{0, 0, 2, 2, 5, 5, 33, 33, 36, 36, 39, 39, 16};
    // Both winners hold six pairs and a lone 16. A fixed deal may go beyond a real set: these
    // hands hold six 0s between them.
    deal({{{0, game::withTile(scattered, 16)}, {1, scattered}, {2, waitsForChick}, {3, waitsForChick}}, {}});
    discard(16);
    engine::stepFor(2.5f);
    ASSERT_TRUE(hasResult);
    EXPECT_EQ(table().getWinType(), WIN_TYPE::Earthly);
    // The winners' 24 each are the 44 and 4 that the other two lose.
    EXPECT_THAT(scores(), ElementsAre(-44, -4, 24, 24));
    EXPECT_EQ(table().getBankerSeat(), 2);
}

// The banker on the right is ready once it throws its 36, which the player and seat 2 both want.
TEST_F(OfflineVariants, AClaimOnTheDiscardGoesToTheNextClaimerWhenThePlayerPassesHisWin) {
    const Tiles throws36{17, 18, 19, 21, 22, 23, 6, 7, 8, 39, 39, 40, 40, 36};
    const Tiles waitsFor36{0, 1, 2, 3, 4, 5, 6, 7, 8, 33, 33, 35, 37};
    const Tiles pongs36{2, 2, 2, 5, 5, 5, 20, 20, 20, 34, 38, 36, 36};
    // No hand starts with a 24 and the wall is nothing else, so a 24 in seat 2's hand would show
    // that it drew.
    deal({{{0, waitsFor36}, {1, throws36}, {2, pongs36}, {3, scattered}}, {24, 24, 24, 24}}, 1);
    engine::stepFor(2.5f);
    ASSERT_TRUE(offer);
    ASSERT_THAT(offer->options, ElementsAre(OPT_TYPE::Hu));
    choose(OPT_TYPE::Pass);
    engine::stepFor(2.5f);
    EXPECT_THAT(table().getPongTiles(2), ElementsAre(36));
    EXPECT_THAT(table().getHandTiles(2).tiles, testing::Not(testing::Contains(24))) << "seat 2 drew instead";
}

TEST_F(OfflineVariants, ThePlayerCannotPongATileThatAnotherSeatWinsOn) {
    const Tiles throws36{17, 18, 19, 21, 22, 23, 6, 7, 8, 39, 39, 40, 40, 36};
    const Tiles winsOrPongs36{0, 1, 2, 3, 4, 5, 6, 7, 8, 33, 33, 36, 36};
    const Tiles pairsWaitFor36{0, 0, 2, 2, 5, 5, 17, 17, 20, 20, 38, 38, 36};
    deal({{{0, winsOrPongs36}, {1, throws36}, {2, pairsWaitFor36}, {3, scattered}}, {24, 24, 24, 24}}, 1);
    engine::stepFor(2.5f);
    ASSERT_TRUE(offer);
    // The player's pair of 36 would allow a pong, but seat 2 needs the tile for its seventh pair,
    // so the win is all he is offered.
    EXPECT_THAT(offer->options, ElementsAre(OPT_TYPE::Hu));
    // An answer that was not offered must change nothing: the claim stays open, and the pass after
    // it still counts.
    choose(OPT_TYPE::Pong, 36);
    EXPECT_THAT(table().getPongTiles(0), testing::IsEmpty());
    choose(OPT_TYPE::Pass);
    ASSERT_TRUE(hasResult);
    EXPECT_THAT(table().getHuTiles(2), ElementsAre(36));
    EXPECT_THAT(table().getHuTiles(0), testing::IsEmpty());
}

TEST_F(OfflineVariants, AutomaticPlayDoesNotWaitForAReadyDeclaration) {
    const Tiles readyOnceItThrows38{0, 1, 2, 3, 4, 5, 6, 7, 8, 33, 33, 36, 36, 38};
    sitDown<OfflineDefaultGame>(PLAY_TYPE::RoreDi);
    dispatchEvent(EVT_OFFLINE_TEST_START,
                  TestDeal{{{0, readyOnceItThrows38}, {1, scattered}, {2, scattered}, {3, scattered}}, {24, 24}});
    // Switched on between the deal and NTF_UPDATE_DECK. deal() sends both in one go and leaves no
    // room for this.
    dispatchEvent(EVT_OPTION_AUTO, true);
    dispatchEvent(NTF_UPDATE_DECK);
    engine::stepFor(2.5f);
    EXPECT_FALSE(offer);
    EXPECT_THAT(table().getOutTiles(0), testing::SizeIs(1));
    EXPECT_FALSE(table().getSeatReady(0));
}

// Each blank ends a number, a hand is taken once, and the wall grows with every edit.
TEST_F(OfflineVariants, TheTestDialogSendsTheTypedDeal) {
    std::optional<TestDeal> sent;
    addEventListener(EVT_OFFLINE_TEST_START, [&](const TestDeal& deal) { sent = deal; });
    appView->addTo(LAYER::Dialogs, make<OfflineTestTool>());
    app.wait(0.5f);
    const auto boxes = app.shown<engine::EditBox>();
    ASSERT_EQ(boxes.size(), 5U);
    const auto enter = [&](int field, const std::string& text) {
        app.tap(boxes.at(field));
        // Eight backspaces are more than the longest text typed here, so the box is empty before
        // the new text goes in.
        app.type(std::string(8, '\b') + text + "\n");
    };
    enter(1, "1  2");
    enter(1, "5");
    enter(4, "7 8");
    enter(4, "9");
    app.tap("开始");
    ASSERT_TRUE(sent);
    // Between the two blanks lies an empty number, which reads as 0, so the hand is 1, 0, 2. The
    // later 5 was ignored, the 9 joined the wall, and boxes left empty send no hand.
    EXPECT_EQ(sent->hands, (std::map<int, Tiles>{{1, {1, 0, 2}}}));
    EXPECT_THAT(sent->wall, ElementsAre(7, 8, 9));
    EXPECT_THAT(app.shown<OfflineTestTool>(), testing::IsEmpty());
}

TEST_F(OfflineVariants, RoreDiHandsEndWithEveryTile) {
    sitDown<OfflineDefaultGame>(PLAY_TYPE::RoreDi);
    // Four hands of 13 and the banker's extra tile take 53 of the 108.
    playHands(55);
}

TEST_F(OfflineVariants, ErDingGuaiHandsEndWithEveryTile) {
    sitDown<OfflineEDGGame>(PLAY_TYPE::ErDingGuai);
    // Two hands of 13 and one extra tile take 27 of the 108.
    playHands(81);
}

TEST(RoreDiRobot, CountsTheTilesThatATargetLacks) {
    using enum TILE_TYPE;
    const Tiles sixPairs{0, 0, 2, 2, 5, 5, 17, 17, 20, 20, 33, 33, 40};
    const struct {
        TILE_TYPE target;
        Tiles hand;
        robot::Melds melds;
        // Ready is 0 and complete is -1: the second case is the first with its missing 40 added. A
        // pong rules out seven pairs, and melds of 7 and 17 already lie in two suits.
        int number;
    } cases[] = {
        {Plain, {0, 1, 2, 3, 4, 5, 16, 17, 18, 32, 33, 34, 40}, {}, 0},
        {Plain, {0, 1, 2, 3, 4, 5, 16, 17, 18, 32, 33, 34, 40, 40}, {}, -1},
        {AllPongs, {0, 0, 0, 5, 5, 5, 17, 17, 17, 33, 33, 40, 40}, {}, 0},
        {SevenPairs, sixPairs, {}, 0},
        {SevenPairs, sixPairs, {{}, {8}}, robot::kOutOfReach},
        {DragonSevenPairs, sixPairs, {}, 1},
        {DragonSevenPairs, {0, 0, 0, 0, 5, 5, 17, 17, 20, 20, 33, 33, 40}, {}, 0},
        {OneSuit, {0, 1, 2, 3, 4, 5, 8}, {{7}, {17}}, robot::kOutOfReach},
    };
    for (const auto& each : cases)
        EXPECT_EQ(robot::tingNum(each.target, each.hand, each.melds).number, each.number) << &each - cases;
}

TEST(RoreDiRobot, FindsRunsAndWaits) {
    const Tiles hand{6, 7, 7, 8, 8, 16, 16};
    Tiles waits;
    EXPECT_TRUE(robot::isTing3(robot::tileIdMapNum(hand), waits, true));
    EXPECT_THAT(waits, ElementsAre(6)) << "a run does not go on past the nine";
    EXPECT_FALSE(robot::testPHu(robot::tileIdMapNum(hand)));
    EXPECT_TRUE(robot::isInSequence(hand, 8));
    EXPECT_FALSE(robot::isInSequence(hand, 16));
    // The run is 6, 7, 7, 8, 8, in which the 7s begin at index 1 and the 8s at index 3.
    EXPECT_EQ(robot::SequenceCard(hand).at(0).pairOffsets, (std::map<int, int>{{7, 1}, {8, 3}}));
}

TEST(RoreDiRobot, APlainHandNeedsAReasonToWinOnADiscard) {
    const QYHANDTILES hand{1, {0, 1, 2, 3, 4, 5, 16, 17, 18, 33, 34, 40, 40}};
    const auto answer = [&](AIUtils::Offer offer, int missingSuit = kNoSuit) {
        return AIUtils().searchBestResponse(hand, robot::OpenTiles::untouched(4), offer, missingSuit).options.front();
    };
    // The hand wins on 35 with 33 and 34, yet that alone is not enough on another seat's tile.
    EXPECT_EQ(answer({35, 0}), OPT_TYPE::Pass);
    EXPECT_EQ(answer({35, 0, true}), OPT_TYPE::Hu);
    EXPECT_EQ(answer({35, 0, false, KONG_STATE::AfterKong}), OPT_TYPE::Hu);
    // The hand still holds 16, 17 and 18 of the missing suit 1, which rules out a win. On its own
    // draw of 35 it therefore throws the 18.
    EXPECT_EQ(answer({35, 0, true}, 1), OPT_TYPE::Pass);
    EXPECT_EQ(AIUtils().searchBestOpt(hand, robot::OpenTiles::untouched(2), 35, 1, false).tile, 18);
}

}  // namespace
