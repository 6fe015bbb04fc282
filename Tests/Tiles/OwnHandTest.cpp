/*
 * Drives the player's own row of tiles with taps and drags and compares it with the hand that the
 * staged game holds. A test usually deals a hand, draws a tile to open the turn, touches the row
 * and reads the plays asked for from `requests`. Asking for a play leaves the hand as it is: the
 * staged discard takes the tile out, and it may be another tile than the one asked for. The waits
 * between steps let slides and flights end before the row is read.
 */
#include <limits>

#include "ChangSha/Rules/TileFunctions.h"
#include "Engine/Core/Random.h"
#include "Game/Model/GameModel.h"
#include "LocalStorage/Model/LocalStorageModel.h"
#include "Tests/Tiles/TileTable.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr auto kLitTile = "tilecard/tile_face_lie_yellow.png";

// The hand is dealt before a test's body runs, but no tile is drawn, so a body starts out of turn
// and needs a draw before a play can be asked for.
class OwnHand : public testing::TestWithParam<PLAY_TYPE>, public TileTable {
protected:
    // Dealt out of order; the row sorts them to 0, 4, 17, 36, which stand 82 apart at x 0, 82, 164
    // and 246.
    OwnHand() : TileTable(GetParam()) { showHand({36, 0, 17, 4}); }

    // The drag starts at the tile's centre, so `rise` is the way that the finger goes up and not
    // the height at which it ends.
    void dragUp(int tile, float rise) {
        const Vec2 from = deck().getTileCardById(tile)->getWorldBox().center();
        game.drag(from, from + Vec2{10, rise});
    }
};

INSTANTIATE_TEST_SUITE_P(BothTables, OwnHand, testing::Values(PLAY_TYPE::ChangSha, PLAY_TYPE::RoreDi));

// A first tap only selects: the tile rises by 40 and its equals among the discards light up.
// Selecting another tile undoes both.
TEST_P(OwnHand, FirstTapRaisesAndLightsEqualDiscardsAndSecondTapPlays) {
    stage.discard(SEAT::Opposite, 17);
    stage.land(SEAT::Opposite, 17);
    game.wait(1);
    draw(8);

    tap(17);
    EXPECT_FLOAT_EQ(deck().getTileCardById(17)->getY(), 40);
    EXPECT_EQ(count(kLitTile), 1);
    tap(4);
    EXPECT_FLOAT_EQ(deck().getTileCardById(17)->getY(), 0);
    EXPECT_EQ(count(kLitTile), 0);
    // A tap on the middle of the table drops the selection of tile 4, so the next tap on it counts
    // as a first one again and asks for nothing.
    game.tap(Vec2{640, 360});
    tap(4);
    EXPECT_THAT(requests, IsEmpty());

    tap(4);
    EXPECT_THAT(requests, ElementsAre(4));
    // The request alone moves nothing. Here the game confirms it, and the tile is shown standing
    // before it lands among the discards.
    stage.discard(SEAT::Self, 4);
    EXPECT_EQ(game.shown<TileStandShow>().size(), 1u);
    stage.land(SEAT::Self, 4);
    game.wait(1.2f);
    EXPECT_THAT(facesIn(deck()), ElementsAre(0, 8, 17, 36));
    EXPECT_THAT(facesIn(discardsOf(SEAT::Self), true), ElementsAre(4));
    EXPECT_EQ(count("icon/icon_play_arrow.png"), 1);
}

// The line lies between a rise of 112 and one of 114. The first drag goes far over it but comes
// before the draw, so it asks for nothing.
TEST_P(OwnHand, DragPlaysOnlyOverTheLineAndInTurn) {
    dragUp(4, 200);
    draw(8);
    dragUp(4, 112);
    EXPECT_THAT(requests, IsEmpty());
    // A drag that falls short puts the tile back in its slot, the second of the row at 1 * 82.
    EXPECT_THAT(deck().getTileCardById(4)->getPosition(), IsAt(82, 0));

    dragUp(4, 114);
    EXPECT_THAT(requests, ElementsAre(4));
}

TEST_P(OwnHand, OneTapPlaysWithTheSingleTouchSetting) {
    model<LocalStorageModel>().setSingleTouchPlay(true);
    dispatchEvent(NTF_UPDATE_TOUCH_PLAY);
    draw(8);
    tap(17);
    // The tap on 17 has used up the turn, so this one adds no second request.
    tap(36);
    EXPECT_THAT(requests, ElementsAre(17));
}

// The discard comes from the game with no tap before it. The turn must end all the same, or the
// two taps on tile 4 would ask for a second play.
TEST_P(OwnHand, ADiscardMadeForThePlayerRedrawsTheHandAndEndsTheTurn) {
    draw(8);
    EXPECT_TRUE(game.sees("滑动可出牌"));
    stage.discard(SEAT::Self, 0);
    game.wait(1.2f);
    EXPECT_FALSE(game.sees("滑动可出牌")) << "the hint of the turn goes with it";
    tap(4);
    tap(4);
    EXPECT_THAT(requests, IsEmpty());
    EXPECT_THAT(facesIn(deck()), ElementsAre(4, 8, 17, 36));
    EXPECT_THAT(facesIn(discardsOf(SEAT::Self)), ElementsAre(0));
}

TEST_P(OwnHand, TheSlideHintSweepsClearOfTheRightSeatsHand) {
    // Starts at the largest float so that the first box found replaces it; if it is still there
    // afterwards, no tile was measured and the comparison below would prove nothing.
    float handLeft = std::numeric_limits<float>::max();
    const auto leftmost = [&](const auto& self, const Node& node) -> void {
        for (const auto& child : node.getChildren()) {
            if (child->isVisible() && child->getWidth() > 0) handLeft = std::min(handLeft, child->getWorldBox().x);
            self(self, *child);
        }
    };
    leftmost(leftmost, handOf(SEAT::Right));
    ASSERT_LT(handLeft, std::numeric_limits<float>::max()) << "the right seat shows its hand";

    draw(8);
    ASSERT_TRUE(game.sees("滑动可出牌"));
    // The hint moves, so its right edge is sampled every tenth of a second through the sweep
    // instead of once.
    for (float time = 0; time < 1.2f; time += 0.1f) {
        for (const char* part : {"tilecard/tile_back_up_lie.png", "icon/icon_action_slide_finger.png"}) {
            const Node* shown = game.find(part);
            ASSERT_NE(shown, nullptr) << part;
            const Rect box = shown->getWorldBox();
            EXPECT_LT(box.x + box.width, handLeft) << part << " after " << time << " s";
        }
        game.wait(0.1f);
    }
}

TEST_P(OwnHand, TheGameMayTakeAnotherTileThanTheOnePlayed) {
    draw(8);
    tap(17);
    tap(17);
    // Tile 17 was asked for but 8 is taken. The row must follow the game, keeping 17, and no
    // standing tile may be left over from the request.
    stage.discard(SEAT::Self, 8);
    game.wait(1.2f);
    EXPECT_THAT(facesIn(deck()), ElementsAre(0, 4, 17, 36));
    EXPECT_THAT(game.shown<TileStandShow>(), IsEmpty());
}

// The slide must end on the very picture that the rebuilt row then shows.
TEST_P(OwnHand, TheDrawnTileSlidesToItsSortedPlace) {
    stage.state().setAutoPlay(true);
    // The drawn tiles cover both ends of the row, the gaps and equals of held tiles. Playing
    // `drawn` itself is the case in which nothing has to slide in.
    for (const int drawn : {0, 3, 4, 20, 36, 40}) {
        for (const int played : {1, 4, 17, 36, drawn}) {
            showHand({1, 4, 17, 36});
            dispatchEvent(NTF_RESET_DECK, stage.realSeat(SEAT::Self));
            draw(drawn);
            stage.discard(SEAT::Self, played);

            std::map<int, int> lastSeen;
            // Steps frame by frame while the row still has its five cards. The map is emptied in
            // each frame, so after the loop it holds the last picture before the row was rebuilt
            // with four.
            for (; deck().getCards().size() == 5; game.step()) {
                lastSeen.clear();
                for (const auto& card : deck().getCards()) {
                    // Rounds to the nearest slot: a card at x 165 counts as slot 2, since 165 / 82
                    // is about 2.01.
                    if (card->isVisible()) lastSeen[std::lround(card->getX() / 82)] = card->getTileId();
                }
            }
            const Tiles sorted = game::sorted(modelHand());
            EXPECT_EQ(facesIn(deck()), sorted);
            // With 20 drawn and 4 played the sorted hand is 1, 17, 20, 36, so a tile last seen in
            // slot 2 must be 20.
            for (const auto& [slot, tile] : lastSeen) EXPECT_EQ(tile, sorted.at(slot)) << drawn << " for " << played;
        }
    }
}

TEST_P(OwnHand, RowEqualsTheModelWhenMovesInterruptEachOther) {
    showHand({0, 0, 1, 2, 3, 4, 5, 17, 18, 19, 36, 37, 38});
    const auto anyOf = [](const auto& tiles) { return tiles[engine::Random::between(0, tiles.size() - 1)]; };
    for (int turn = 0; turn < 60; ++turn) {
        const Tiles hand = game::sorted(modelHand());
        const auto pair = std::ranges::adjacent_find(hand);
        // A pong takes two tiles from the hand and the discard after it a third, so the hand goes
        // from 13 to 10, 7 and 4. The size limit stops further pongs there; other turns draw one
        // and discard one.
        if (turn % 10 == 5 && pair != hand.end() && hand.size() > 4) {
            stage.pong(SEAT::Self, *pair);
            dispatchEvent(NTF_OPTION_DISCARD);
        } else {
            draw(anyOf(game::kNumberTiles));
        }
        // Compared without order, because a drawn tile stands at the end of the row until it is
        // sorted in.
        ASSERT_THAT(facesIn(deck()), testing::UnorderedElementsAreArray(modelHand())) << "turn " << turn;

        const int tile = anyOf(modelHand());
        tap(tile);
        tap(tile);
        // Taking the requests out empties the list, so a stray second request would show in its
        // own turn.
        ASSERT_EQ(std::exchange(requests, {}), Tiles{tile}) << "turn " << turn;
        stage.discard(SEAT::Self, tile);
        stage.land(SEAT::Self, tile);
        // A random pause, often too short for the slide and the flight, lets the next move begin
        // in the middle of them.
        game.wait(engine::Random::real(0, 1.3f));
    }
    // Makes sure that the pong branch has really run.
    EXPECT_GT(deck().getMeldRow().getCount(), 0);
}

// The chow claims 5 and takes 3 and 4 from the hand, so the hand's own 5 stays. The added kong
// grows the pong in place and makes no third meld. A meld takes up 206, so after two of them the
// row begins at 412.
TEST_P(OwnHand, MeldsStandLeftOfTheRow) {
    showHand({0, 0, 0, 3, 4, 5, 20, 40});
    stage.chow(SEAT::Self, 3, 5);
    stage.pong(SEAT::Self, 0);
    stage.kong(SEAT::Self, 0, KONG_TYPE::Added);

    const auto& melds = deck().getMeldRow().getMelds();
    ASSERT_EQ(melds.size(), 2u);
    EXPECT_THAT(facesIn(*melds[0].view), ElementsAre(3, 4, 5));
    EXPECT_THAT(melds[1].view->getPosition(), IsAt(206, 0));
    EXPECT_EQ(facesIn(*melds[1].view).size(), GetParam() == PLAY_TYPE::ChangSha ? 4u : 3u);
    EXPECT_THAT(facesIn(deck()), ElementsAre(5, 20, 40));
    EXPECT_FLOAT_EQ(deck().getTileCardById(5)->getX(), 412);

    // When the kong is grabbed its meld goes back to three tiles at both tables.
    dispatchEvent(NTF_UPDATE_KONGGRAB, QYTILEPLAY{SEAT::Self, 0, TILE_PATTERN::Kong, KONG_TYPE::Added});
    EXPECT_THAT(facesIn(deck(), true), ElementsAre(3, 4, 5, 0, 0, 0, 5, 20, 40));
    stage.win(SEAT::Self, {8});
    // The winning tile stands at the end, not sorted in between 5 and 20.
    EXPECT_THAT(facesIn(deck()), ElementsAre(5, 20, 40, 8));
    dispatchEvent(NTF_DECK_CLEAR);
    EXPECT_THAT(facesIn(deck(), true), IsEmpty());
}

TEST_P(OwnHand, OnlyTheMissingSuitCanBePlayedWhileItIsHeld) {
    stage.state().setMissingSuit(0);
    dispatchEvent(NTF_OPTION_MISSING, 0);
    draw(20);
    // The missing suit is sorted behind the others, and the drawn 20 stands apart at the end.
    EXPECT_THAT(facesIn(deck()), ElementsAre(17, 36, 0, 4, 20));
    // Two taps each would play a tile in turn; 17 and 20 are refused while 0 and 4 are held.
    for (const int tile : {17, 17, 20, 20, 4, 4}) tap(tile);
    EXPECT_THAT(requests, ElementsAre(4));
}

TEST_P(OwnHand, AnArrowGivesWayToTheReadyPanelAndComesBack) {
    Tiles asked;
    addEventListener(NTF_READY_TILEID, [&](int tile) { asked.push_back(tile); });
    dispatchEvent(NTF_SHOW_READ_OUT_TILE, Tiles{4, 36});
    tap(4);
    EXPECT_EQ(count("button/btn_up_arrow.png"), 1);
    // Tile 0 has no arrow: selecting it brings back that of tile 4 and asks for no ready panel.
    tap(0);
    EXPECT_EQ(count("button/btn_up_arrow.png"), 2);
    EXPECT_THAT(asked, ElementsAre(4));
}

TEST_P(OwnHand, SurvivesBadTilesAnEmptyRowAndARebuildUnderTheFinger) {
    deck().selectBegin({40, 40});
    deck().selectMove({40, 40}, {60, 240});
    // Rebuilds the row while the finger still holds a tile, so lifting it over the line must not
    // play a card that is gone.
    stage.showHands();
    deck().setCanPlay(true);
    deck().selectEnd({60, 240});
    EXPECT_THAT(requests, IsEmpty());

    // There is no tile 15; it is left out and the rest of the hand is still shown.
    showHand({4, 15});
    EXPECT_THAT(facesIn(deck()), ElementsAre(4));
    showHand({});
    dispatchEvent(NTF_OPTION_AUTO, true);
    dispatchEvent(NTF_TILE_GRAB, QYTILEPLAY{.seat = SEAT::Self, .tile = 15});
    stage.kong(SEAT::Self, 4, KONG_TYPE::Added);
    EXPECT_THAT(facesIn(deck(), true), IsEmpty());
}

// The open state outlives a new deal of the hand, and only the clearing ends it. The model keeps
// its three tiles, so showing the hands again stands them up.
TEST(OpenHand, StaysLaidDownUntilTheHandIsCleared) {
    TileTable table(PLAY_TYPE::TwoPlayer);
    table.showHand({4, 0});
    dispatchEvent(NTF_UPDATE_BRIGHTTILES, SEAT::Self);
    table.showHand({4, 8, 0});
    EXPECT_EQ(table.count("tilecard/tile_face_bottom_lie.png"), 3);

    dispatchEvent(NTF_DECK_CLEAR);
    table.stage.showHands();
    EXPECT_EQ(table.count("tilecard/tile_face_bottom_stand.png"), 3);
}

TEST(SlideHint, KeepsItsPlaceInTheHandAtATableOfTwo) {
    TileTable table(PLAY_TYPE::TwoPlayer);
    table.showHand({36, 0, 17, 4});
    table.draw(8);
    const Node* tile = table.game.find("tilecard/tile_back_up_lie.png");
    ASSERT_NE(tile, nullptr);
    // Measured through the deck's own coordinates, so the check holds wherever the deck stands in
    // the window.
    EXPECT_NEAR(tile->getWorldBox().center().x, table.deck().toWorldSpace({1000, 0}).x, 0.5f);
}

// The empty tile is dropped in each case, while 48 is kept only when no suit is missing. For suit
// 0 the order becomes 17, 0, 2; for suit 2, of which none is held, it stays plain and the answer
// is false.
TEST(SortTiles, PutsTheMissingSuitLastAndTellsWhetherItIsHeld) {
    const std::tuple<int, Tiles, bool> cases[] = {
        {0, {17, 0, 2}, true}, {1, {0, 2, 17}, true}, {2, {0, 2, 17}, false}, {kNoSuit, {0, 2, 17, 48}, false}};
    for (const auto& [suit, sorted, isHeld] : cases) {
        Tiles tiles{48, 2, kNoTile, 17, 0};
        EXPECT_EQ(sortTiles(tiles, suit), isHeld) << suit;
        EXPECT_EQ(tiles, sorted) << suit;
    }
}

}  // namespace
