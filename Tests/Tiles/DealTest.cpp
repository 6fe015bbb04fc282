/*
 * Plays the dealing of tiles on a test table, in stepped game time, and checks what the deal
 * announces and what it leaves on screen. A test starts a deal through the table's stage or by
 * sending its event directly, waits, then compares the wall counts and end events that the table
 * has recorded since it was made. The parameterised tests run once for each play type listed,
 * while the rest pin down single cases of the scattered deal and the dice. Expected times are
 * bracketed by two waits, so a change to an animation's length shows up here.
 */
#include "ChangSha/Rules/TileFunctions.h"
#include "ChangSha/View/CSDealLayer.h"
#include "Game/View/Deal/DealLayer.h"
#include "Game/View/Tiles/DiceLayer.h"
#include "Tests/Tiles/TileTable.h"

using testing::IsEmpty;

namespace {

struct DealTable : TileTable {
    explicit DealTable(PLAY_TYPE playType, engine::Size window = {1280, 720}) : TileTable(playType, window) {
        addEventListener(NTF_TILE_REMAIN, [this](int tiles) { counts.push_back(tiles); });
        addEventListener(EVT_DEAL_END, [this] { ++ends; });
    }

    // True once no trace of the deal is left: the deck is at full height rather than partway
    // through turning over, its faces are the model's hand in sorted order, and no tile card is
    // shown beyond that hand. A tile still in flight or a back still lying at the left or opposite
    // seat makes it false.
    bool showsOnlyTheHands() const {
        const auto lying = [this](int dir) { return count(config::getTileBackRes(dir, true)); };
        return deck().getScaleY() == 1 && facesIn(deck()) == game::sorted(modelHand()) &&
               game.shown<TileCard>().size() == modelHand().size() && lying(SEAT::Left) + lying(SEAT::Opposite) == 0;
    }

    std::vector<int> counts;
    int ends = 0;
};

struct DealCase {
    PLAY_TYPE playType;
    // From the start of the deal to its end event, which may come from 0.1 s before this to 0.3 s
    // after it.
    float seconds;
    std::vector<int> counts;
};

class Deal : public testing::TestWithParam<DealCase> {};

// The counts follow from the seats. ChangSha takes single groups of four, 104 down to 60, then
// five single tiles down to 55. The others drop by a whole round at once: 16, 12 or 8 is four
// tiles for each of four, three or two seats, and the last step of 5, 4 or 3 is one tile a seat
// and one more.
INSTANTIATE_TEST_SUITE_P(
    EveryTable, Deal,
    testing::Values(
        DealCase{PLAY_TYPE::ChangSha, 4.7f, {104, 100, 96, 92, 88, 84, 80, 76, 72, 68, 64, 60, 59, 58, 57, 56, 55}},
        DealCase{PLAY_TYPE::RoreDi, 1.2f, {92, 76, 60, 55}}, DealCase{PLAY_TYPE::SanDingGuai, 1.2f, {96, 84, 72, 68}},
        DealCase{PLAY_TYPE::TwoPlayer, 1.2f, {100, 92, 84, 81}}));

TEST_P(Deal, CountsTheWallDownAndStandsTheHandUpHandAfterHand) {
    DealTable table(GetParam().playType);
    // The banker doubles as the number of deals ended so far, so the second pass also shows that a
    // table can deal again.
    for (const int banker : {0, 1}) {
        dispatchEvent(NTF_DECK_CLEAR);
        table.stage.deal(banker);
        table.game.wait(GetParam().seconds - 0.1f);
        EXPECT_EQ(table.ends, banker);
        table.game.wait(0.4f);
        EXPECT_EQ(table.ends, banker + 1);
        // Taking the counts out leaves the list empty for the next pass, and for the check after
        // the loop.
        EXPECT_EQ(std::exchange(table.counts, {}), GetParam().counts);
        EXPECT_TRUE(table.showsOnlyTheHands());
    }

    // The dice of a kong-yao ask for a deal too.
    dispatchEvent(NTF_DEAL_BEGIN, DiceRoll{7, 3});
    // Longer than the slowest deal of the table above, so that one wrongly started would have
    // counted and ended by now.
    table.game.wait(6);
    EXPECT_THAT(table.counts, IsEmpty());
    EXPECT_EQ(table.ends, 2);
}

TEST_P(Deal, IsCutShortWhenPlayOvertakesIt) {
    DealTable table(GetParam().playType);
    table.stage.deal(SEAT::Self);
    // Shorter than the quickest deal, 1.2 s, so every play type is still dealing when it is cut
    // short.
    table.game.wait(1);
    dispatchEvent(NTF_CHECK_DEAL_END);
    EXPECT_TRUE(table.showsOnlyTheHands());
    table.game.wait(6);
    // A deal cut short never sends its end event, even after the time it would have needed.
    EXPECT_EQ(table.ends, 0);
}

// Asked again to end while its own tiles turn over, or just after, the deal stands the hand up once.
TEST(ScatterDeal, EndsOnceWhenAskedAgain) {
    DealTable table(PLAY_TYPE::ChangSha);
    int standings = 0;
    table.addEventListener(NTF_DRAW_HAND_TILET, [&] { ++standings; });
    table.stage.deal(SEAT::Self);
    table.game.waitUntil([&] { return table.ends > 0; }, "the end of the deal", 10);
    auto* deal = table.game.shown<ScatterDealLayer>().at(0);
    table.game.wait(0.05f);
    deal->dealEnd(table.modelHand(), true);
    table.game.wait(0.07f);
    deal->dealEnd(table.modelHand(), false);
    table.game.wait(1);
    EXPECT_EQ(standings, 1);
    EXPECT_TRUE(table.showsOnlyTheHands());

    // The next deal ends again.
    table.stage.deal(SEAT::Self);
    table.game.waitUntil([&] { return table.ends > 1; }, "the end of the next deal", 10);
    table.game.wait(1);
    EXPECT_EQ(standings, 2);
}

// A deal shown for another play type leaves the layer with its own play type once it is cleared.
TEST(ScatterDeal, ClearingTheDealGivesTheLayerItsOwnPlayTypeBack) {
    Driver game;
    game.enterEmptyScene();
    const struct {
        RefPtr<ScatterDealLayer> layer;
        PLAY_TYPE own;
        PLAY_TYPE shown;
    } cases[] = {{make<DealLayer>(), PLAY_TYPE::RoreDi, PLAY_TYPE::ErDingGuai},
                 {make<CSDealLayer>(), PLAY_TYPE::ChangSha, PLAY_TYPE::RoreDi}};
    for (const auto& each : cases) {
        runningScene()->add(each.layer);
        each.layer->showTilets(each.shown);
        EXPECT_EQ(each.layer->getPlayType(), each.shown);
        each.layer->dealBegin(SEAT::Self, 5, 2);
        game.wait(5);
        each.layer->dealEnd({0, 1, 2}, false);
        EXPECT_TRUE(each.layer->getIsDealFinish());
        EXPECT_EQ(each.layer->getPlayType(), each.own);
        each.layer->removeFromParent();
    }
}

TEST(ScatterDeal, StartsWhereTheDicePoint) {
    EXPECT_EQ(ScatterDealLayer::calStartGrabTag(PLAY_TYPE::ChangSha, 0, 5, 2), 90);
    EXPECT_EQ(ScatterDealLayer::calStartGrabTag(PLAY_TYPE::ChangSha, 1, 12, 6), 104);
    EXPECT_EQ(ScatterDealLayer::calStartGrabTag(PLAY_TYPE::Zunyi, 0, 6, 2), 58);
    EXPECT_EQ(ScatterDealLayer::calStartGrabTag(PLAY_TYPE::TwoPlayer, 1, 3, 1), 32);
}

TEST(ScatterDeal, EndsWithoutAWallAndWithImpossibleDice) {
    DealTable table(PLAY_TYPE::ChangSha);
    // No wall has been laid out here, so the deal ends within 0.3 s instead of the usual 4.7 s.
    dispatchEvent(NTF_DEAL_BEGIN, DiceRoll{7, 3});
    table.game.wait(0.3f);
    EXPECT_EQ(table.ends, 1);

    // Two dice add up to between 2 and 12, so these sums miss the range on either side. The deal
    // must still bring the wall down to 55.
    for (const int sum : {0, 17}) {
        dispatchEvent(NTF_SHOW_TILET);
        dispatchEvent(NTF_DEAL_BEGIN, DiceRoll{sum, 0});
        table.game.wait(5);
        EXPECT_EQ(std::exchange(table.counts, {}).back(), 55);
        EXPECT_TRUE(table.showsOnlyTheHands());
    }
}

// On a 4:3 window the groups of four that fly to the own seat grow by the fit scale, its single tiles by the height's.
TEST(ScatterDeal, TheOwnTilesGrowInFlightByTheirOwnScales) {
    DealTable table(PLAY_TYPE::ChangSha, {1024, 768});
    // With equal scales the expectations below could not tell which of the two was used.
    ASSERT_NE(WindowUtil::scaleFit, WindowUtil::scaleY);
    table.stage.deal(SEAT::Self);
    // Both start outside the expected range, so the test fails if no group or no single tile is
    // ever seen in flight.
    float smallestGroup = 10, largestSingle = 0;
    table.game.waitUntil(
        [&] {
            // The condition doubles as a probe: each time it is asked, it measures the nodes at
            // the flying tiles' depth, telling a group from a single tile by its number of
            // children.
            for (const Node* node : table.game.shownNodes()) {
                if (node->getZ() != 10000) continue;
                const float scale = node->getScaleX();
                if (node->getChildren().size() == 4) smallestGroup = std::min(smallestGroup, scale);
                if (node->getChildren().size() == 1) largestSingle = std::max(largestSingle, scale);
            }
            return table.ends > 0;
        },
        "the end of the deal", 10);
    EXPECT_NEAR(smallestGroup, 1.2f * WindowUtil::scaleFit, 0.02f);
    EXPECT_NEAR(largestSingle, 1.2f * WindowUtil::scaleY, 0.04f);
}

TEST(Dice, ShowTheirValuesAndAnnounceOnlyARollThatRanOut) {
    TileTable table;
    int ends = 0;
    table.addEventListener(NTF_DICE_END, [&] { ++ends; });
    DiceLayer& dice = *appView->getLayer(LAYER::TableParts)->add(make<DiceLayer>());

    dice.playAnimation(3, 7);
    table.game.wait(2.5f);
    EXPECT_TRUE(table.game.sees("action/dice/dice_3.png"));
    EXPECT_EQ(ends, 0);
    table.game.wait(0.2f);
    EXPECT_EQ(ends, 1);

    dice.playAnimation(1, 2);
    // Ends the roll by hand before it runs out. The wait outlasts a full roll of at most 2.7 s, so
    // a late announcement would be counted.
    dice.diceFinish(false);
    table.game.wait(3);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(dice.getDiceFinish());
    EXPECT_FALSE(table.game.sees("action/dice/"));
}

}  // namespace
