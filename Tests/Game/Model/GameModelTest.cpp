/*
 * Checks what the game model keeps, ignores and derives during a hand, from melds and tile counts
 * to hints and the final result, and how the offline tally adds up. The models are reached through
 * model<T>() and refer to each other, so a test often sets the online, table or room model before
 * it asks the game model. Tiles are plain numbers, and the player sits at seat 2.
 */
#include "Game/Model/GameModel.h"

#include <gtest/gtest.h>

#include "Game/Model/OfflineModel.h"
#include "Game/Model/OnlineModel.h"
#include "Game/Model/TableModel.h"
#include "Hall/Model/RoomModel.h"

namespace {

using Tiles = std::vector<int>;
using Reason = ResultVO::Reason;

class GameModelTest : public testing::Test {
protected:
    static constexpr int kMySeat = 2;

    // The member state is bound before this body runs. The player is seated before reset(), which
    // by itself would not clear the banker or the restored melds, as the first test shows.
    GameModelTest() {
        model<OnlineModel>().setPlayType(PLAY_TYPE::RoreDi);
        model<TableModel>().setMyTableUserId(1001);
        model<TableModel>().updateUserSeated(1001, kMySeat);
        state.reset();
    }

    GameModel& state = model<GameModel>();
};

TEST_F(GameModelTest, ANewHandKeepsOnlyTheBankerAndTheRestoredMelds) {
    const QYBOARDTILEINFO board{3, {{5, TILE_PATTERN::Pong}}, 10};
    state.setBankerSeat(1);
    state.addBoardTiles(board);
    state.deleteHandTilesNum(3, 3);
    state.setHuTile(0, 7);
    state.setHuTile(0, 8);
    // The second winning tile of a seat does not replace the first: 7 stays and 8 is dropped.
    EXPECT_EQ(state.getHuTiles(0), Tiles{7});

    state.reset();
    EXPECT_EQ(state.getBankerSeat(), 1);
    // Seat 3 is one past the player's seat 2, so the view shows it at the right.
    EXPECT_EQ(state.getViewBoardTiles(SEAT::Right), (QYBOARDTILEINFO{SEAT::Right, board.melds, 10}));
    EXPECT_EQ(state.getHandTilesNum(3), 13);
    EXPECT_TRUE(state.getHuTiles(0).empty());
}

TEST_F(GameModelTest, ASeatThatDoesNotExistIsIgnored) {
    // These two values lie just outside the valid seats, one at each end.
    for (const int seat : {kNoSeat, kMaxSeats}) {
        state.addHandTiles(seat, 1);
        state.addOutTiles(seat, 1);
        state.addKongTiles(seat, 1, KONG_TYPE::Exposed);
        state.addHandTilesNum(seat);
        state.updateSeatReady(seat, true);
        state.addWinner(seat, HU_TYPE::Plain);
        EXPECT_EQ(state.getHandTiles(seat), QYHANDTILES{});
        EXPECT_EQ(state.getHandTilesNum(seat), -1);
        EXPECT_FALSE(state.getSeatReady(seat));
    }
    // All four copies of tile 1 remain, so neither the discard nor the kong at a bad seat was
    // counted.
    EXPECT_EQ(state.getRemainTiles(1), 4);
    EXPECT_TRUE(state.getWinner().empty());
}

// The same kong arrives through both methods, and each list still holds it once.
TEST_F(GameModelTest, AKongIsOneKongHoweverItIsAdded) {
    state.addKongTiles(0, 5, KONG_TYPE::Added);
    state.addPatternKong(0, {5, TILE_PATTERN::Kong, KONG_TYPE::Added});
    EXPECT_EQ(state.getKongCells(0), (std::vector<QYKONGCELL>{{KONG_TYPE::Added, 5}}));
    EXPECT_EQ(state.getPatternKong(0).size(), 1u);
}

TEST_F(GameModelTest, HintsCountOnlyTheCopiesThatThePlayerCannotSee) {
    state.setMyHandTiles({1, 1, 1, 2, 40});
    for (const int tile : {16, 20, 32}) state.addPongTiles(kMySeat, tile);
    state.setHandTiles(0, {2, 2});
    state.addOutTiles(1, 0);
    state.addPongTiles(3, 3);
    // Without the discarded 40, the tiles 1, 1, 1, 2 wait for 0, 2 and 3. The second number is
    // what is left of four copies: one 0 is discarded, so 3; three 3s lie in a pong, so 1; the
    // player holds one 2, so 3. The two 2s in seat 0's hand are hidden and do not count.
    EXPECT_EQ(state.getReadyTileInfos(40), (std::vector<QYTILEINFO>{{0, 3, 1, 0}, {3, 1, 1, 0}, {2, 3, 5, 1}}));

    model<OnlineModel>().setDuelMatch(true);
    EXPECT_EQ(state.getReadyTileInfos(40), (std::vector<QYTILEINFO>{{2, 3, 5, 1}}));
}

// Each suit starts at a multiple of 16. In the first hand suits 0 and 1 have four tiles each, but
// suit 0 holds a pair, so suit 1 is suggested. In the second, suits 0 and 2 tie with four tiles
// and no pair, and the lower one is taken.
TEST_F(GameModelTest, SuggestsTheShortestSuitWithTheFewestPairs) {
    state.setMyHandTiles({0, 0, 1, 2, 16, 17, 18, 19, 32, 33, 34, 35, 36});
    EXPECT_EQ(state.getInviteMissingSuit(), 1);
    state.setMyHandTiles({0, 1, 2, 3, 16, 17, 18, 19, 20, 32, 33, 34, 35});
    EXPECT_EQ(state.getInviteMissingSuit(), 0);
}

TEST_F(GameModelTest, TheResultPutsThePlayerFirstAndSaysWhyASeriesEnded) {
    state.setResultData(
        {.items = {{.seat = 0, .escaped = true}, {.seat = 1}, {.seat = kMySeat, .room_cost = -50, .bust = true}}});
    state.setContinueSchedule(8, 3);
    EXPECT_TRUE(state.getResultReason().empty());

    model<RoomModel>().setCurrentRoomInfo({.base_point = 100, .totalgames = 8});
    const auto result = state.createResultVO();
    Tiles seats;
    for (const auto& rank : result->getResultRanks()) seats.push_back(rank->getRealSeat());
    EXPECT_EQ(seats, (Tiles{kMySeat, 0, 1}));
    EXPECT_EQ(result->getRoomCost(), -50);
    EXPECT_EQ(result->getRoomBasePoint(), 100);
    EXPECT_EQ(result->getReason(), (std::vector{Reason::Bust, Reason::Escaped}));

    // At 8 of 8 the end of the series is the only reason given, although the bust and the escape
    // are still in the result data.
    state.setContinueSchedule(8, 8);
    EXPECT_EQ(state.getResultReason(), std::vector{Reason::SeriesOver});
}

TEST(OfflineModel, CountsLossesDownwardAndSurvivesARestart) {
    auto& record = model<OfflineModel>();
    record.updateRecord({.items = {{.total_score = 90, .hu_data = {.hu_pattern = 0}}}});
    record.updateRecord({.items = {{.total_score = -8}}});
    record.updateRecord({.result_type = RESULT_TYPE::NoWinner, .items = {{.total_score = 2}}});
    record.updateRecord({.result_type = RESULT_TYPE::Draw, .items = {{.total_score = 100}}});
    record.updateRecord({.items = {{.seat = 1, .total_score = 100}}});

    // A second object shares no memory with the first, so it can know the tally only from what
    // updateRecord() stored. The score is 90 - 8 + 2 = 84: the 100 of the draw and the 100 at seat
    // 1 stay out of it.
    OfflineModel restarted;
    restarted.init();
    EXPECT_EQ(restarted.getRecord(), (OfflineStats{1, -1, 2, 84}));
}

}  // namespace
