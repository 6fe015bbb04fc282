// The match channel refuses this play type, so the tests open the table themselves and script the server.

#include <gtest/gtest.h>

#include "App/Framework/App.h"
#include "App/Framework/SceneStage.h"
#include "App/Model/UserModel.h"
#include "Game/Model/GameModel.h"
#include "Game/Model/OnlineModel.h"
#include "Game/Model/TableModel.h"
#include "Hall/Model/RoomModel.h"
#include "Result/Brief/ResultBriefLayer.h"
#include "Result/Detail/ResultLayer.h"
#include "Shared/Events/OnlineGameEvents.h"
#include "Shared/Events/ResultEvents.h"
#include "Tools/Drive/Driver.h"
#include "Tools/Sandbox/Dealer/Notices.h"
#include "Tools/Sandbox/Sandbox.h"

namespace {

using sandbox::Tiles;

// Each test starts at a running table for two: the player at seat 1 with ten tiles in hand, and
// the other user, who is the banker and has the turn, at seat 0. Notices go through the sandbox
// server to the real client, and the tests read the models, the screen and the requests that the
// server received.
struct TwoPlayerTable : testing::Test {
    static constexpr std::int64_t kOther = 2000;
    static constexpr int kOtherSeat = 0;
    static constexpr int kMySeat = 1;

    // The play type, the player's id and the room are stored before NTF_JOIN_GAME is sent, so that
    // they are in place when the table opens. The users are seated next, and the board comes last
    // because its rows name users, not seats.
    TwoPlayerTable() {
        game.enterHall();
        me = model<UserModel>().getMyUserId();
        model<OnlineModel>().setPlayType(PLAY_TYPE::TwoPlayer);
        model<OnlineModel>().setRoomType(RoomType::Matched);
        model<TableModel>().setMyTableUserId(me);
        model<RoomModel>().setCurrentRoomInfo(
            {.roomid = 12, .playtype = PLAY_TYPE::TwoPlayer, .play_time = 15, .selecttime = 10, .playernum = 2});
        dispatchEvent(NTF_JOIN_GAME);

        NTFTableEvent events;
        for (const auto& [user, seat] : {std::pair(me, kMySeat), std::pair(kOther, kOtherSeat)}) {
            sandbox::addEvent(events, sandbox::TableEvent{1}, user);
            sandbox::addEvent(events, sandbox::TableEvent{2}, user);
            // rbegin() is the event added just above, so only the second event of each user
            // carries the seat.
            events.mutable_event_list()->rbegin()->set_seat_id(seat);
        }
        send(MsgId::NTFTableEvent, events);

        N2MJNTFBoardInfo board;
        board.set_banker(kOther);
        board.set_curruserid(kOther);
        sandbox::append(board.mutable_handcards(), Tiles{0, 1, 2, 4, 4, 6, 7, 48, 48, 48});
        // A kong takes the place of three tiles, so 10 + 3 makes a hand of 13. The entry of two
        // copies is neither a pong nor a kong and is there to be skipped. The banker has 11 + 3 =
        // 14, one more, being on turn.
        addSeat(board, me, 10, {{64, 4}, {3, 2}});
        addSeat(board, kOther, 11, {{5, 3}});
        sendSpecial(SpecialRuleType::N2MJNTFBoardInfo, board);
    }

    static void addSeat(N2MJNTFBoardInfo& board, std::int64_t user, int held, std::vector<std::pair<int, int>> melds) {
        auto& item = *board.add_info_item();
        item.set_user_id(user);
        item.set_hand_left(held);
        for (const auto& [tile, count] : melds) {
            auto& meld = *item.add_mulpatterns();
            meld.set_cardid(tile);
            meld.set_cnt(count);
        }
    }
    // Runs the game for a moment after sending, so that the client has handled the notice before
    // the test goes on.
    void send(MsgId id, const google::protobuf::Message& notice) {
        game.sandbox().game().broadcast(id, notice);
        game.wait(0.1f);
    }
    // The default matches the table's play type; a test passes another number to show that such a
    // package is ignored.
    void sendSpecial(SpecialRuleType type, const google::protobuf::Message& inner, int playType = 12) {
        SpecialRulePackage envelope = sandbox::enveloped(type, inner);
        envelope.set_playtype(playType);
        send(MsgId::NTFSpecialRulePackage, envelope);
    }
    void sendToken(std::int64_t user, TOKEN_TYPE kind, const Tiles& tiles = {}) {
        send(MsgId::NTFToken, sandbox::tokenNotice(user, {{sandbox::Token{static_cast<int>(kind)}, tiles}}));
    }
    // Counts every request since the sandbox started, not since the last call, so the tests
    // compare running totals.
    std::size_t trusteeshipRequests() {
        return game.sandbox().game().received<REQTrusteeship>(MsgId::REQTrusteeship).size();
    }
    static GameModel& state() { return model<GameModel>(); }

    Driver game{{.server = Driver::Server::Sandbox}};
    std::int64_t me = 0;
};

TEST_F(TwoPlayerTable, ABoardRestoresKongsForTheHintsAndSkipsUnknownMelds) {
    EXPECT_EQ(state().getKongTiles(kMySeat), Tiles{64});
    EXPECT_EQ(state().getBoardTiles(kMySeat).melds.size(), 1u);
    EXPECT_EQ(state().getPongTiles(kOtherSeat), Tiles{5});
    // With the kong as one set, the ten tiles lack one: 0, 1, 2 and the three 48s are sets, 4, 4
    // is the pair, and 6, 7 waits for 5 or 8. If the kong were lost, the hand would be a set short
    // and no hint would appear.
    EXPECT_FALSE(state().getReadyTileInfos(kNoTile).empty());
}

TEST_F(TwoPlayerTable, OnlyAnUnansweredOfferAtALiveTableAsksForTrusteeship) {
    sendToken(me, TOKEN_TYPE::Chow, {8});
    game.tap("btn_chow");
    game.wait(11);
    // Tile 8 fits only with the 6 and 7 in hand, so the lowest tile of the chow is 6.
    EXPECT_EQ(game.sandbox().game().received<REQChow>(MsgId::REQChow).at(0).mincardid(), 6);
    EXPECT_EQ(trusteeshipRequests(), 0u);

    sendToken(me, TOKEN_TYPE::Pong, {4});
    // Eleven seconds outlast the room's 10 seconds for a choice. The chow above was answered, so
    // the same wait asked for nothing there.
    game.wait(11);
    EXPECT_EQ(trusteeshipRequests(), 1u);
    EXPECT_FALSE(game.sees("btn_pong"));

    sendToken(me, TOKEN_TYPE::Discard);
    dispatchEvent(EVT_DESTROY_GAME);
    // Sixteen seconds outlast the 15 for a discard. The table was destroyed before they ran out,
    // so the total stays at 1.
    game.wait(16);
    EXPECT_EQ(trusteeshipRequests(), 1u);
}

TEST_F(TwoPlayerTable, AnOpenHandFollowsItsMoves) {
    N2MJNTFShowReady declared;
    declared.set_userid(kOther);
    declared.add_items()->set_userid(kOther);
    sandbox::append(declared.mutable_items(0)->mutable_cardid(), Tiles{1, 1, 2, 3});
    // Play type 13 is not this table's, so the declaration is dropped; the same one with the
    // default type is taken below.
    sendSpecial(SpecialRuleType::N2MJNTFShowReady, declared, 13);
    EXPECT_FALSE(state().isN2HandReady(kOther));
    sendSpecial(SpecialRuleType::N2MJNTFShowReady, declared);

    send(MsgId::NTFDrawCard, sandbox::tileNotice<NTFDrawCard>(kOther, 65));
    send(MsgId::NTFPlayCards, sandbox::discardNotice(kOther, {}, false));
    send(MsgId::NTFPlayCards, sandbox::discardNotice(kOther, {2}, false));
    send(MsgId::NTFPong, sandbox::tileNotice<NTFPong>(kOther, 1));
    // The hand goes from 1, 1, 2, 3 to 1, 1, 2, 3, 65 with the draw. The discard without a tile
    // removes nothing, the next one removes the 2, and the pong takes both 1s. The index is a
    // screen seat: real seat 0 seen from seat 1 of two is 1.
    EXPECT_EQ(state().getBrightTiles(1), (Tiles{3, 65}));
}

TEST_F(TwoPlayerTable, AResultGathersEveryWinOfAPlayerAndMarksOnlyRealEscapes) {
    National2NTFResult result;
    // The player's change of -1 must not count as an escape, while the other user's 1 does.
    for (const auto& [user, escapes] : {std::pair(me, -1), std::pair(kOther, 1)}) {
        auto& row = *result.add_result_list();
        row.set_userid(user);
        row.set_escape_chg(escapes);
    }
    for (const auto& [pattern, change] : {std::pair(3, -2), std::pair(5, -4)}) {
        auto& win = *result.add_wins();
        win.set_owner(me);
        win.set_patterntype(pattern);
        auto& paid = *win.add_chgs();
        paid.set_userid(kOther);
        paid.set_chg(change);
    }
    send(MsgId::National2NTFResult, result);

    const QYGBERRESULTDATA stored = state().getGBERResultData();
    EXPECT_EQ(stored.banker_seat, kOtherSeat) << "the banker is the table's, not the notice's";
    ASSERT_EQ(stored.items.size(), 2u);
    const QYGBERRESULTITEM& mine = stored.items[0];
    EXPECT_FALSE(mine.escaped);
    EXPECT_TRUE(stored.items[1].escaped);
    // Both wins belong to the player and end in one item: the pattern is that of the second win,
    // and the score changes of both are kept in order.
    EXPECT_EQ(mine.hu_data.hu_pattern, 5);
    EXPECT_EQ(mine.hu_data.hu_changes, (std::vector<QYSCORECHG>{{kOtherSeat, -2}, {kOtherSeat, -4}}));
}

TEST_F(TwoPlayerTable, ARobbedKongLeadsToTheResultAndTheNextHand) {
    auto kong = sandbox::tileNotice<NTFKong>(kOther, 5);
    kong.set_kongtype(static_cast<int>(KONG_TYPE::Added));
    send(MsgId::NTFKong, kong);
    NTFWinData win;
    win.set_type(static_cast<int>(WIN_TYPE::RobbedKong));
    win.set_winuser(me);
    win.set_firer(kOther);
    send(MsgId::NTFWinData, win);
    // The added kong had turned the banker's pong of 5 into a kong. As the fourth tile is robbed,
    // the pong has to come back.
    EXPECT_EQ(state().getPongTiles(kOtherSeat), Tiles{5});

    NTFShowHandCards hands;
    National2NTFResult result;
    for (const std::int64_t user : {me, kOther}) {
        auto& hand = *hands.add_handcards_list();
        hand.set_userid(user);
        // The winning tile is sent apart from the hand: 5 completes 6, 7 beside the pair of 49s.
        // The loser has no such tile.
        hand.set_wincardid(user == me ? 5 : kNoTile);
        sandbox::append(hand.mutable_cardid(), Tiles{6, 7, 49, 49});
        auto& row = *result.add_result_list();
        row.set_userid(user);
        row.set_score_chg(user == me ? 2 : -2);
    }
    result.add_wins()->set_owner(me);
    send(MsgId::NTFShowHandCards, hands);
    EXPECT_EQ(state().getHandTiles(kOtherSeat).tiles, (Tiles{6, 7, 49, 49}));
    EXPECT_EQ(state().getHuTiles(kMySeat), Tiles{5});

    send(MsgId::National2NTFResult, result);
    EXPECT_TRUE(state().getMyResultData().hu_data.hasWon());
    // The brief result appears some time after the notice, so the test waits for it before it
    // sends the event that removes it.
    game.waitUntil([this] { return !game.shown<ResultBriefLayer>().empty(); }, "the brief result");
    dispatchEvent(NTF_REMOVE_RESULT);
    game.wait(6);
    game.tap("btn_game_result_detail");
    EXPECT_EQ(game.shown<ResultLayer>().size(), 1u);
    game.tap("再来一局");
    game.wait(0.5f);
    // Exactly one request is expected: the button must report the player ready once, and close the
    // detailed result too.
    EXPECT_EQ(game.sandbox().game().received<REQReady>(MsgId::REQReady).size(), 1u);
    EXPECT_TRUE(game.shown<ResultLayer>().empty());
}

}  // namespace
