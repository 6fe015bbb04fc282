/*
 * Feeds the two Chang Sha models by hand and reads them back, without a game running. The fixture
 * seats user 1001 before each of its tests, so that the state can tell the player's own tiles from
 * the others'. The last test has no fixture and checks how the results of hands add up in the
 * offline record.
 */
#include "ChangSha/Model/CSGameModel.h"

#include <gtest/gtest.h>

#include "ChangSha/Model/CSOfflineModel.h"
#include "Game/Model/OnlineModel.h"
#include "Game/Model/TableModel.h"
#include "LocalStorage/ReaderWriter.h"

namespace {

using Tiles = std::vector<int>;

class CSGameModelTest : public testing::Test {
protected:
    static constexpr int kMySeat = 1;

    CSGameModelTest() {
        model<OnlineModel>().setPlayType(PLAY_TYPE::ChangSha);
        model<TableModel>().setMyTableUserId(1001);
        model<TableModel>().updateUserSeated(1001, kMySeat);
    }

    CSGameModel& state = model<CSGameModel>();
};

TEST_F(CSGameModelTest, IsReadableBeforeTheFirstHandAndForgetsRestoredMeldsAfterIt) {
    EXPECT_EQ(state.getResultType(), RESULT_TYPE::None);
    EXPECT_EQ(state.getHandTilesNum(3), 13);

    state.addBoardTiles({3, {{5, TILE_PATTERN::Pong}}, 10});
    state.setResultType(RESULT_TYPE::NoWinner);
    state.reset();
    EXPECT_EQ(state.getBoardTiles(3), QYBOARDTILEINFO{});
    EXPECT_EQ(state.getResultType(), RESULT_TYPE::NoWinner);
}

TEST_F(CSGameModelTest, AChowTakesTheLatestDiscardAndTwoTilesFromTheHand) {
    for (const int tile : {5, 7, 5}) state.addOutTiles(0, tile);
    state.setMyHandTiles({3, 3, 4, 5});
    // Of the discards 5, 7, 5 the last 5 goes. In the chow the claimed tile stands first, so 5
    // stays in the hand, and one 3 and the 4 leave it.
    state.deleteOutTiles(0, 5);
    state.deleteHandChowTiles(kMySeat, {5, 3, 4});
    EXPECT_EQ(state.getOutTiles(0), (Tiles{5, 7}));
    EXPECT_EQ(state.getViewHandTiles(SEAT::Self), (QYVIEWHANDTILES{SEAT::Self, {3, 5}}));
}

TEST_F(CSGameModelTest, ASpecialWinReplacesThePlainPatternOfEveryWinningTile) {
    using enum CS_HU_TYPE;
    state.addWinner(2, {{7, {Plain, OneSuit}}});
    state.addWinner(2, {{8, {SevenPairs}}});
    state.addWinnerHu(2, {{kNoTile, {AllPongs}}});
    state.addWinnerOne(2, CS_WIN_TYPE::SelfDrawn);
    state.addWinnerOne(2, CS_WIN_TYPE::KongYaoDraw);
    state.addWinnerOne(3, CS_WIN_TYPE::KongYaoDraw);
    using Winners = std::map<int, CSGameModel::Wins>;
    // Plain is gone beside OneSuit, the second addWinner for seat 2 leaves no trace, and
    // KongYaoDraw joins both entries. Seat 3 had no win to join, so no entry appears for it.
    EXPECT_EQ(state.getWinner(), (Winners{{2, {{7, {OneSuit, KongYaoDraw}}, {kNoTile, {AllPongs, KongYaoDraw}}}}}));
    EXPECT_EQ(state.getHuTiles(2), Tiles{7});
}

TEST_F(CSGameModelTest, TheReadyPanelShowsEachWaitWithItsBestPattern) {
    state.setMyHandTiles({1, 1, 1, 2, 40});
    for (const int tile : {16, 20, 32}) state.addPongTiles(kMySeat, tile);
    state.addChowTiles(0, {3, 4, 5});
    // With 40 thrown, 1 1 1 2 waits on 0, 2 and 3. The second number is how many are unseen: 4 of
    // 0, 3 of 2 with one in hand, 3 of 3 with one in the other seat's chow.
    const std::vector<QYTILEINFO> expected{
        {0, 4, 1, 0}, {2, 3, 6, static_cast<int>(CS_HU_TYPE::AllPongs)}, {3, 3, 1, 0}};
    EXPECT_EQ(state.getReadyTileInfos(40), expected);
}

TEST(CSOfflineModel, StoresEveryHandUnderItsKey) {
    const auto hand = [](RESULT_TYPE type, bool won, int score) {
        return QYCSRESULTDATA{.result_type = type,
                              .items = {{.user_id = 7, .total_score = 1000},
                                        {.user_id = kOfflineUserId, .total_score = score, .is_winner = won}}};
    };
    auto& record = model<CSOfflineModel>();
    record.updateRecord(hand(RESULT_TYPE::Win, true, 28));
    record.updateRecord(hand(RESULT_TYPE::Win, true, 15));
    record.updateRecord(hand(RESULT_TYPE::Win, false, -8));
    EXPECT_EQ(util::ReaderWriter::LoadStringFromXML("KEY_CS_OFFLINE_RECORD"),
              std::string("\x08\x02\x10\x01\x18\x00\x20\x23", 8));

    // Both count as hands without a winner, yet only the first changes the total: 28 + 15 - 8 + 2
    // = 37, and the 100 is left out.
    record.updateRecord(hand(RESULT_TYPE::NoWinner, false, 2));
    record.updateRecord(hand(RESULT_TYPE::Draw, false, 100));
    EXPECT_EQ(record.getRecord(), (OfflineStats{2, 1, 2, 37}));
}

}  // namespace
