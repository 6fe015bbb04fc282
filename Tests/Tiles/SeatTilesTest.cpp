/*
 * Checks what the table shows for the seats: rows of discards, melds of the other players, opened
 * hands and the clearing between hands. The tests move a staged game or send the table's events
 * directly, wait for the flights and then read the faces and pictures on screen. Staged moves and
 * most events take a seat as seen from the player, while the game state and a few events take the
 * real seat, hence the calls to `realSeat`. An event does not change the state by itself, so a
 * test that sends one updates the state first where the view reads it.
 */
#include "Engine/Services/Audio.h"
#include "Tests/Tiles/TileTable.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The standing back of the right and the left hand, so two full hands of 13 show 26 of them.
constexpr auto kSideBack = "tilecard/tile_back_side_stand.png";

TEST(Discards, FillTheirRowsBySideAndSeatCount) {
    const struct {
        int dir, seats, count;
        Vec2 last;
    } cases[] = {
        {SEAT::Self, 4, 8, {263.9, 0}},      {SEAT::Self, 4, 9, {-37.7, -46}},   {SEAT::Self, 4, 21, {414.7, -46}},
        {SEAT::Right, 4, 9, {47, -34}},      {SEAT::Opposite, 4, 9, {37.7, 46}}, {SEAT::Left, 4, 10, {-47, 0}},
        {SEAT::Self, 3, 13, {-37.7, -46}},   {SEAT::Left, 3, 18, {-47, -272}},   {SEAT::Left, 3, 19, {-94, 68}},
        {SEAT::Opposite, 2, 23, {37.7, 46}},
    };
    for (const auto& [dir, seats, count, last] : cases) {
        EXPECT_THAT(make<TileSetPlay>(dir, seats)->getNextTilePos(Tiles(count)), IsAt(last.x, last.y))
            << count << " on side " << dir << " of " << seats;
    }
}

TEST(Discards, AreSpokenAndLeaveTheirRowWhenClaimed) {
    std::vector<std::string> sounds;
    TileTable table;
    engine::Audio::getInstance()->onEffect = [&](const std::string& file) { sounds.push_back(file); };
    table.stage.showHands();
    table.stage.draw(SEAT::Right, 21);
    // Two side hands of 13 and the tile just drawn.
    EXPECT_EQ(table.count(kSideBack), 27);
    table.stage.discard(SEAT::Right, 21);
    EXPECT_EQ(table.count(kSideBack), 26);
    // The file is named by the tile's id in hexadecimal: 21 is 0x15.
    EXPECT_THAT(sounds, ElementsAre("changsha/music/boysound/sfx_tile_15.mp3"));

    table.stage.land(SEAT::Right, 21);
    // The event names only the seat, so the tile has to leave the state before it is sent. It
    // comes while the discard may still be on its way, which must not bring the tile back.
    table.stage.state().deleteOutTiles(table.stage.realSeat(SEAT::Right), 21);
    dispatchEvent(NTF_TILE_REFRESH_OUT, table.stage.realSeat(SEAT::Right));
    table.game.wait(1);
    EXPECT_THAT(facesIn(table.seats(), true), IsEmpty());
}

// Two tiles are played by one event, so two stand on show at once and both land in the seat's
// rows. The own hand holds the same ids, 5 and 33, and must keep them.
TEST(Discards, OfAKongYaoLandTogetherAndLeaveTheOwnRowAlone) {
    TileTable table;
    table.showHand({5, 33});
    table.stage.state().setAutoPlay(true);
    for (const int seat : {SEAT::Self, SEAT::Left}) {
        const QYTILEPLAY play{.seat = seat, .tile = 5, .isMulti = true, .tiles = {5, 33}};
        for (const int tile : play.tiles) table.stage.state().addOutTiles(table.stage.realSeat(seat), tile);
        dispatchEvent(NTF_TILE_PLAY, play);
        EXPECT_EQ(table.game.shown<TileStandShow>().size(), 2u);
        dispatchEvent(NTF_TILE_PLAY_END, play);
        table.game.wait(1);
        EXPECT_THAT(facesIn(table.discardsOf(seat), true), testing::UnorderedElementsAre(5, 33));
    }
    EXPECT_THAT(facesIn(table.deck()), ElementsAre(5, 33));
}

TEST(OtherMelds, ShowOnceTheirFlightHasLandedOnThem) {
    TileTable table(PLAY_TYPE::SanDingGuai);
    table.stage.showHands();
    for (const int seat : {1, 2}) {
        // A reference to the list itself, so it also shows the melds added below.
        const auto& melds = table.handOf(seat).getMeldRow().getMelds();
        table.stage.chow(seat, 3, 3);
        // Read after the chow and before the pong: the place where the next meld is to land.
        const Vec2 landing = table.seats().getPongKongs().at(seat - 1)->getToPos();
        dispatchEvent(NTF_TILE_PONG, QYTILEPLAY{seat, 0, TILE_PATTERN::Pong});
        // The meld is already in the list but hidden, as its tiles are still flying towards it.
        EXPECT_FALSE(melds.at(1).view->isVisible());
        table.game.wait(0.8f);
        EXPECT_TRUE(melds.at(1).view->isVisible());

        // The added kong replaces the pong where it stands, so there are still two melds and the
        // place is the one read before the flight.
        table.stage.kong(seat, 0, KONG_TYPE::Added);
        ASSERT_EQ(melds.size(), 2u);
        EXPECT_THAT(melds[1].view->getPosition(), IsAt(landing.x, landing.y));
        // In numbers, x is 11.625 and y is 102.86 up for seat 1 and down for seat 2.
        EXPECT_THAT(landing, IsAt(12.5 * 0.93, (seat == 1 ? 1 : -1) * (102 * 0.93 + 8)));
        EXPECT_EQ(facesIn(table.handOf(seat), true).size(), 6u);
    }
}

TEST(OtherMelds, RestoredByARejoinKeepTheirPlaces) {
    TileTable table;
    table.stage.state().addBoardTiles({table.stage.realSeat(SEAT::Opposite),
                                       {{4, TILE_PATTERN::Kong, KONG_TYPE::Added}, {17, TILE_PATTERN::Chow}},
                                       7});
    dispatchEvent(NTF_SHOW_BOARD_TILES);
    // Sent twice: the second showing must replace the melds and not add them again.
    dispatchEvent(NTF_SHOW_BOARD_TILES);
    // The first meld, the kong, stands rightmost, because this seat's melds run to the left.
    EXPECT_THAT(facesIn(table.handOf(SEAT::Opposite), true), ElementsAre(17, 18, 19, 4, 4, 4, 4));
    EXPECT_EQ(table.count("tilecard/tile_back_up_stand.png"), 7);
    // Two melds of 113.1 * 0.93 + 5 = 110.183 each put the next one at -220.366.
    EXPECT_THAT(table.seats().getPongKongs().at(1)->getToPos(), IsAt(-2 * (113.1 * 0.93 + 5), 0));
}

TEST(SeatTiles, WinningTilesLieBeyondTheOpenHand) {
    TileTable table;
    table.stage.setHand(SEAT::Opposite, {4, 0});
    table.stage.setHand(SEAT::Left, {});
    table.stage.win(SEAT::Opposite, {20, 21});
    table.stage.win(SEAT::Left, {22});
    // Seen from the player this hand runs from right to left: 0, 4, and then the winning 20 and 21
    // at its far end.
    EXPECT_THAT(facesIn(table.handOf(SEAT::Opposite), true), ElementsAre(21, 20, 4, 0));
    EXPECT_THAT(facesIn(table.handOf(SEAT::Left), true), ElementsAre(22));
}

TEST(SeatTiles, AStartOfHandWinIsShownForAMoment) {
    TileTable table;
    table.showHand({4, 0});
    const Vec2 home = table.deck().getCards()[0]->getWorldBox().origin();
    // The event without a seat must show nothing; the other two lay their tiles over the hands.
    for (const int seat : {kNoSeat, SEAT::Self, SEAT::Left})
        dispatchEvent(NTF_HANDHU_ACTION, QYVIEWHANDTILES{seat, {8, 8}});
    table.game.wait(1.4f);
    EXPECT_THAT(facesIn(table.deck(), true), ElementsAre(8, 8));
    EXPECT_THAT(facesIn(table.seats(), true), ElementsAre(8, 8));
    // The left hand's 13 backs are gone for the moment, and the right hand's 13 remain. The hands
    // return between 1.4 and 1.6 seconds.
    EXPECT_EQ(table.count(kSideBack), 13);

    table.game.wait(0.2f);
    EXPECT_THAT(facesIn(table.deck(), true), ElementsAre(0, 4));
    EXPECT_THAT(table.deck().getCards()[0]->getWorldBox().origin(), IsAt(home.x, home.y));
    EXPECT_EQ(table.count(kSideBack), 26);
}

TEST(SeatTiles, ClearingLeavesNothingEvenInMidFlight) {
    TileTable table;
    // Counted before a hand is shown, as the measure of a cleared table.
    const std::size_t emptyTable = table.game.shown<Sprite>().size();
    table.stage.showHands();
    table.stage.draw(SEAT::Left, 5);
    table.stage.discard(SEAT::Opposite, 40);
    dispatchEvent(NTF_TILE_PONG, QYTILEPLAY{SEAT::Right, 0, TILE_PATTERN::Pong});
    dispatchEvent(NTF_HAIDI_ACTION, 5);
    for (const int seat : {SEAT::Self, SEAT::Left}) dispatchEvent(NTF_KONGYAO_GET_TILED, QYKONGYAOINFO{seat, {5, 33}});
    EXPECT_EQ(table.count("changsha/txt/txt_cs_kongyao.png"), 1);

    dispatchEvent(NTF_DECK_CLEAR);
    dispatchEvent(NTF_PLAYED_CLEAR);
    // Gives flights that were cut short the time to finish, so one that still ran would put its
    // pictures back.
    table.game.wait(1);
    EXPECT_EQ(table.game.shown<Sprite>().size(), emptyTable);
    // The next meld's place goes back to the first one as well.
    EXPECT_THAT(table.seats().getPongKongs().at(0)->getToPos(), IsAt(12.5 * 0.93, 0));
}

TEST(SeatTiles, IgnoreSeatsAndTilesThatDoNotExist) {
    TileTable table;
    table.stage.showHands();
    for (const auto& event : {NTF_TILE_GRAB, NTF_TILE_PLAY_BEGIN, NTF_TILE_PLAY, NTF_TILE_PLAY_END, NTF_TILE_PONG,
                              NTF_TILE_KONG, NTF_TILE_CHOW, NTF_UPDATE_KONGGRAB}) {
        // No seat, a seat past the last one, and a real seat with a tile that does not exist.
        for (const auto& [seat, tile] : {std::pair{kNoSeat, 0}, {4, 0}, {SEAT::Right, 15}}) {
            dispatchEvent(event, QYTILEPLAY{seat, tile, TILE_PATTERN::Kong, KONG_TYPE::Exposed, {tile}});
            table.game.wait(0.8f);
        }
    }
    EXPECT_THAT(facesIn(table.seats(), true), IsEmpty());
}

}  // namespace
