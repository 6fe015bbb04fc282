// Single steps of the online table, from scripted notices.

#include "ChangSha/Net/Socket/Protocol/ChangShaProtocol.pb.h"
#include "Game/Model/TableModel.h"
#include "Shared/Events/ChatEvents.h"
#include "Shared/Events/ResultEvents.h"
#include "Shared/Events/TableEvents.h"
#include "Shop/Model/PropModel.h"
#include "Social/Model/ChatModel.h"
#include "Tests/ChangSha/Online/OnlineFixture.h"
#include "Welfare/Gifts/FreeRechargeDialog.h"

namespace {

using sandbox::addEvent;
using sandbox::TableEvent;

using Entering = OnlineFixture;

TEST_F(Entering, TooFewBeansKeepThePlayerInTheHall) {
    game.sandbox().world()->me().money = 0;
    EventWrapper listener;
    bool wasOffered = false;
    listener.addEventListener("NTF_MONEY_LACK", [&](const auto&) { wasOffered = true; });
    dispatchEvent(EVT_COMMON_ENTER, OnlineTable::kRoomId);
    game.waitUntil([&] { return wasOffered; }, "the offer");
    expectHall();
}

TEST_F(Entering, ARefusedMatchBringsTheStartButtonBack) {
    OnlineTable table(game);
    ACKMatchTable refusal;
    refusal.set_resultid(5);
    server().scriptReply(MsgId::REQMatchTable, MsgId::ACKMatchTable, refusal);
    game.tap("开始游戏");
    game.expect("游戏服务器不可用！");
    // Sitting down asks for a match again from the same room, which needs the start button back on
    // the screen.
    table.sitDown();
}

// The dealer is silent, so a test plays the server's part with its own notices and tokens. The
// base class builds the driver before the table is made from it, and the table is destroyed first.
struct ScriptedHand : OnlineFixture {
    ScriptedHand() {
        table.sitDown();
        // Suits start at 0, 16 and 32 with nine tiles each. The hand holds two finished runs, the
        // pairs of 17 and 20, of which 20 serves for a pong, 32 and 33 waiting for a 34, and 40 as
        // a loose tile to discard.
        table.deal({0, 1, 2, 3, 4, 5, 17, 17, 20, 20, 32, 33, 40});
    }

    std::int64_t user(int seat) { return table->userAt(seat); }
    // Special-rule notices share one message id; the type in the envelope tells the client how to
    // read the message inside.
    void sendSpecial(SpecialRuleType type, const google::protobuf::Message& inner) {
        table.send(MsgId::NTFSpecialRulePackage, sandbox::enveloped(type, inner));
    }
    // The token goes first, so that the discard arrives while it is that seat's turn.
    void discardBy(int seat, int tile) {
        table.sendToken(seat, {{Token::Discard, {}}});
        table.send(MsgId::NTFPlayCards, sandbox::discardNotice(user(seat), {tile}, false));
    }
    // Switched at the server's table and not on the screen; the pause lets the change reach the
    // client.
    void setTrusteeship(bool on) {
        table->setTrusteeship(kMe, on);
        game.wait(0.1f);
    }
    void shake(const Tiles& tiles, const Tiles& dice) {
        NTFKongYaoDrawCard turnedUp;
        turnedUp.set_userid(user(kMe));
        sandbox::append(turnedUp.mutable_cardid(), tiles);
        sandbox::append(turnedUp.mutable_dice(), dice);
        sendSpecial(SpecialRuleType::NTFKongYaoDrawCard, turnedUp);
    }
    // The event's own user stays 0, and the one who has to go is named in a separate field. The
    // message is returned by value so that a test can add events behind the kick.
    NTFTableEvent kickOf(int seat, int reason) {
        NTFTableEvent events;
        addEvent(events, TableEvent{9}, 0);
        events.mutable_event_list(0)->set_kicked_user_id(user(seat));
        events.mutable_event_list(0)->set_kick_reason(reason);
        return events;
    }

    OnlineTable table{game, OnlineTable::Dealer::Silent};
};

// The hand shrinks from 13 tiles to 11 with the pong of 20, to 10 with the discard of 40 and to 8
// with the chow on 34.
TEST_F(ScriptedHand, ClaimsAndDiscardsGoUpAndComeBack) {
    discardBy(kLeft, 20);
    table.sendToken(kMe, {{Token::Pong, {20}}, {Token::Pass, {}}});
    game.tap("btn_pong");
    EXPECT_EQ(sent<REQPong>(MsgId::REQPong).at(0).cardid(), 20);
    table.send(MsgId::NTFPong, sandbox::tileNotice<NTFPong>(user(kMe), 20));
    table.sendToken(kMe, {{Token::Discard, {}}});
    game.wait(1);
    table.discard(40);
    EXPECT_EQ(sent<REQPlayCards>(MsgId::REQPlayCards).at(0).card_id(0), 40);
    table.send(MsgId::NTFPlayCards, sandbox::discardNotice(user(kMe), {40}, false));

    discardBy(kLeft, 34);
    table.sendToken(kMe, {{Token::Chow, {34}}, {Token::Pass, {}}});
    game.tap("btn_cs_chow");
    const REQCSChow request = sent<REQCSChow>(MsgId::REQCSChow).at(0);
    // The request names the lowest tile of the run and the one claimed: 32 and 34 stand for 32,
    // 33, 34.
    EXPECT_EQ(std::pair(request.mincardid(), request.cardid()), std::pair(32, 34));
    NTFCSChow chow;
    chow.set_userid(user(kMe));
    chow.set_mincardid(32);
    chow.set_tokencardid(34);
    table.send(MsgId::NTFCSChow, chow);
    game.wait(1);

    EXPECT_EQ(state().getMyHandTiles().tiles, (Tiles{0, 1, 2, 3, 4, 5, 17, 17}));
    EXPECT_TRUE(table.deck().agreesWithModel());
    // Both of this seat's discards, 20 and 34, were claimed, and a claimed tile leaves the row.
    EXPECT_TRUE(state().getOutTiles(kLeft).empty());
}

TEST_F(ScriptedHand, TrusteeshipHoldsOptionsBackAndItsEndReturnsThemOrTheDiscard) {
    tapFunction("btn_func_trusteeship");
    game.expect("点 击 取 消 托 管");
    discardBy(kLeft, 20);
    table.sendToken(kMe, {{Token::Pong, {20}}, {Token::Pass, {}}});
    EXPECT_FALSE(game.sees("btn_pong"));
    game.tap("点 击 取 消 托 管");
    game.expect("btn_pong");

    // This time the switch comes from the server and the token includes the discard: the deck must
    // be locked while trusteeship lasts and free again after it, with no new token sent.
    table.sendToken(kMe, {{Token::Discard, {}}, {Token::Win, {34}}, {Token::Pass, {}}});
    setTrusteeship(true);
    EXPECT_FALSE(table.deck().getCanPlay());
    setTrusteeship(false);
    EXPECT_TRUE(table.deck().getCanPlay()) << "also for a player who is not on seat 0";
}

TEST_F(ScriptedHand, AKongYaoHoldsTheWinUntilItsTilesShowAndLaysThemInTheRow) {
    shake({7, 8}, {2, 4});
    // The win is offered before the tiles are shown, so the button has to be held back and then
    // brought out by their showing, not by another token.
    table.sendToken(kMe, {{Token::Win, {7}}, {Token::Pass, {}}});
    EXPECT_FALSE(game.sees("btn_hu"));
    game.expect("txt_cs_kongyao");
    EXPECT_TRUE(game.sees("btn_hu"));

    Tiles rowWhenDrawn;
    EventWrapper listener;
    // The row is read at the moment the tiles land, because a listener that draws it then must
    // already find both of them in the model.
    listener.addEventListener(NTF_TILE_FALL_END, [&] { rowWhenDrawn = state().getOutTiles(kMe); });
    table.send(MsgId::NTFPlayCards, sandbox::discardNotice(user(kMe), {7, 8}, true));
    EXPECT_EQ(rowWhenDrawn, (Tiles{7, 8}));
    EXPECT_FALSE(game.sees("txt_cs_kongyao"));
}

TEST_F(ScriptedHand, WhoeverTakesTheLastTileHasTheRestOfTheHandPlayedWithoutAReadyBubble) {
    table.sendToken(kMe, {{Token::HaiDi, {}}, {Token::Pass, {}}});
    game.tap("btn_cs_need");
    const auto requests = sent<SpecialRulePackage>(MsgId::REQSpecialRulePackage);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(SpecialRuleType{requests[0].msgtype()}, SpecialRuleType::REQHaiDiDrawCard);

    std::vector<ACTION_TYPE> actions;
    EventWrapper listener;
    // Listening starts after the player's own tap, so that what is collected comes from the
    // notices below.
    listener.addEventListener(NTF_SHOW_ACTION, [&](const QYACTIONTYPE& shown) { actions.push_back(shown.action); });
    NTFHaiDiDrawCard taken;
    taken.set_userid(user(kLeft));
    sendSpecial(SpecialRuleType::NTFHaiDiDrawCard, taken);
    EXPECT_FALSE(state().getAutoPlay());
    EXPECT_FALSE(state().getSeatReady(kLeft)) << "another seat's hand stays as it was";

    taken.set_userid(user(kMe));
    sendSpecial(SpecialRuleType::NTFHaiDiDrawCard, taken);
    EXPECT_TRUE(state().getAutoPlay());
    EXPECT_TRUE(state().getHandReady());
    EXPECT_TRUE(actions.empty());
}

TEST_F(ScriptedHand, AKickEndsTheGameWithItsTimersAndTheEventsBehindIt) {
    table.send(MsgId::NTFTableEvent, kickOf(kRight, 7));
    EXPECT_EQ(model<TableModel>().getFreeSeatCount(), 1);

    // The turned-up tiles are still waiting to be shown when the kick arrives; after the three
    // seconds below they must not have appeared.
    shake({7, 8}, {});
    NTFTableEvent events = kickOf(kMe, 7);
    // These two stand behind the kick in the same message and find the game already ended; the
    // kick's text still has to be on the screen afterwards.
    addEvent(events, TableEvent::Ready, user(kLeft));
    addEvent(events, TableEvent::GameEnd, 0);
    table.send(MsgId::NTFTableEvent, events);
    game.wait(3);
    EXPECT_TRUE(game.sees("长时间未准备，您被请出了房间！"));
    EXPECT_FALSE(game.sees("txt_cs_kongyao"));
    EXPECT_EQ(model<RemoteModel>().getOnlineState(), OnlineState::None);
}

TEST_F(ScriptedHand, AfterAnErrorTheNextTableCanBeStarted) {
    dispatchEvent(EVT_GAME_EXIT_ERR);
    expectHall();
    OnlineTable(game).sitDown();

    // The player is ready from sitting down. The server's record has not been cleared since the
    // fixture was built, so the empty list below covers both tables.
    dispatchEvent(EVT_READY_GAME);
    EXPECT_FALSE(isWaiting()) << "a player who is ready already waits for no answer";
    EXPECT_TRUE(sent<REQReady>(MsgId::REQReady).empty());
}

TEST_F(ScriptedHand, ARobbedKongIsUndoneOnceAndAShortResultKeepsItsOrder) {
    table.sendToken(kLeft, {{Token::Discard, {}}});
    auto kong = sandbox::tileNotice<NTFKong>(user(kLeft), 34);
    kong.set_kongtype(static_cast<int>(KONG_TYPE::Added));
    table.send(MsgId::NTFKong, kong);

    NTFCSWinData winData;
    NTFCSResult result;
    winData.set_resulttype(static_cast<int>(CS_WIN_TYPE::RobbedKong));
    // Three winners are listed for one robbed tile, and 77 sits at no seat. The kong must be
    // undone once and not per winner, so 34 has to be back among the pongs exactly once.
    for (const std::int64_t player : {user(kRight), std::int64_t{77}, user(kLeft), user(kMe)}) {
        CSWinDataItem& item = *winData.add_windatas();
        item.set_userid(player);
        item.set_isfire(player == user(kLeft));
        item.set_iswin(!item.isfire());
        if (item.iswin()) item.add_hucards(34);
        result.add_result_list()->set_userid(player);
    }
    sendSpecial(SpecialRuleType::NTFCSWinData, winData);
    EXPECT_EQ(state().getPongTiles(kLeft), Tiles{34});
    EXPECT_TRUE(state().getKongTiles(kLeft).empty());
    EXPECT_EQ(state().getMyHandTiles().tiles.back(), 34);

    sendSpecial(SpecialRuleType::NTFCSResult, result);
    // Sent as right, 77, left, me; kept as me, left, right. The stranger is dropped, and the seat
    // that the message leaves out gets no row.
    std::vector<std::int64_t> order;
    for (const auto& item : state().getResultData().items) order.push_back(item.user_id);
    EXPECT_EQ(order, (std::vector{user(kMe), user(kLeft), user(kRight)}));
    game.expect("再来一局");
}

TEST_F(ScriptedHand, ABoardRebuildsFirstTurnsMeldsTurnAndTrusteeship) {
    const int opposite = (kMe + 2) % kChangShaSeats;
    // The two boards built from this differ in the current user alone. The turned-up tiles 6 and 7
    // are his, so they are announced when he is the player and not when he is kLeft.
    const auto boardAt = [&](int currentSeat) {
        NTFCSBoardInfo board;
        board.set_banker(user(kLeft));
        board.set_curruserid(user(currentSeat));
        board.set_gamestate(9);
        sandbox::append(board.mutable_handcards(), Tiles{0, 1, 2, 3, 4, 5, 17, 17, 20, 20, 32, 33, 40});
        sandbox::append(board.mutable_kongcardids(), Tiles{6, 7});
        board.add_curr_token_type(static_cast<int>(TOKEN_TYPE::Discard));
        // Two seats hold the token. The last one, kRight, becomes the current seat even though the
        // first board names kLeft as its current user.
        for (const int seat : {kLeft, kRight}) board.add_curr_token_user_id(user(seat));
        const auto addSeat = [&](int seat, const Tiles& discards, int meld, int count, int kind) {
            auto& item = *board.add_info_item();
            item.set_user_id(user(seat));
            item.set_hand_left(10);
            item.set_play_state(seat == kMe ? 1 : 0);
            sandbox::append(item.mutable_playedcardids(), discards);
            // A count of 0 leaves the seat without a meld. A count of 1 makes the tile the lowest
            // of a chow, so 3 becomes 3, 4, 5; four of tile 35 with kind 2 read as an exposed
            // kong.
            if (count == 0) return;
            auto& pattern = *item.add_mulpatterns();
            pattern.set_cardid(meld);
            pattern.set_cnt(count);
            pattern.set_type(kind);
        };
        addSeat(kMe, {}, 0, 0, 0);
        addSeat(kLeft, {}, 24, 3, 0);
        addSeat(kRight, {36}, 3, 1, 0);
        addSeat(opposite, {}, 35, 4, 2);
        return board;
    };
    EventWrapper listener;
    std::vector<QYKONGYAOINFO> turnedUp;
    listener.addEventListener(NTF_KONGYAO_GET_TILED, [&](const QYKONGYAOINFO& tiles) { turnedUp.push_back(tiles); });

    sendSpecial(SpecialRuleType::NTFCSBoardInfo, boardAt(kLeft));
    EXPECT_TRUE(state().getSeatFirst(kMe));
    EXPECT_FALSE(state().getSeatFirst(kLeft)) << "a meld ends the first turn";
    EXPECT_FALSE(state().getSeatFirst(kRight));
    EXPECT_EQ(state().getChowTiles(kRight), (std::vector<Tiles>{{3, 4, 5}}));
    EXPECT_EQ(state().getBoardTiles(opposite).melds,
              (std::vector<QYTILEPATTERNITEM>{{35, TILE_PATTERN::Kong, KONG_TYPE::Exposed}}));
    EXPECT_EQ(state().getBankerSeat(), kLeft);
    EXPECT_EQ(state().getCurSeat(), kRight) << "of several token users the last is taken";
    EXPECT_TRUE(state().getTrusteeship());
    EXPECT_TRUE(turnedUp.empty()) << "another seat's kong-yao";

    sendSpecial(SpecialRuleType::NTFCSBoardInfo, boardAt(kMe));
    EXPECT_EQ(turnedUp, (std::vector<QYKONGYAOINFO>{{SEAT::Self, {6, 7}}}));
}

// Statistics are read as far as their bytes go, the rest at zero, and are those of the event's user where they name
// nobody: an empty payload clears them.
TEST_F(ScriptedHand, StatisticsAreReadAsFarAsTheyGoForTheUserTheyNameOrElseTheEventsUser) {
    // Without money beforehand, the zero below would prove nothing.
    ASSERT_NE(model<UserModel>().getGameInfo(user(kLeft)).money, 0u);
    PlayerGameInfo won;
    won.set_user_id(static_cast<std::int64_t>(user(kMe)));
    won.set_wins(3);
    won.set_loses(2);
    PlayerGameInfo named = won;
    named.set_user_id(static_cast<std::int64_t>(user(kRight)));
    named.set_wins(4);
    NTFTableEvent events;
    addEvent(events, TableEvent::GameInfoChange, user(kLeft));
    addEvent(events, TableEvent::GameInfoChange, user(kMe));
    // The extra byte opens a field tag whose next byte never comes, so parsing breaks off after
    // the good fields.
    events.mutable_event_list(1)->set_pb_buffer(won.SerializeAsString() + "\xff");
    // The event names kMe and the payload kRight. The payload wins, so the player keeps his 3 wins
    // and kRight gets the 4.
    addEvent(events, TableEvent::GameInfoChange, user(kMe), &named);
    addEvent(events, TableEvent{99}, user(kMe));
    table.send(MsgId::NTFTableEvent, events);

    const QYGAMEINFO cleared = model<UserModel>().getGameInfo(user(kLeft));
    EXPECT_EQ(cleared.userId, user(kLeft));
    EXPECT_EQ(cleared.money, 0u);
    EXPECT_EQ(cleared.wins, 0);
    const QYGAMEINFO mine = model<UserModel>().getGameInfo(user(kMe));
    EXPECT_EQ(mine.wins, 3) << "the fields before the damage";
    // The number of games is not sent but added up: 3 won and 2 lost.
    EXPECT_EQ(mine.games, 5);
    EXPECT_EQ(mine.money, 0u);
    EXPECT_EQ(model<UserModel>().getGameInfo(user(kRight)).wins, 4) << "the user that the statistics name";
}

TEST_F(ScriptedHand, ImpossibleMessagesChangeNothing) {
    // No tile has the id 9, which lies between the first suit's 0 to 8 and the second suit's start
    // at 16.
    table.send(MsgId::NTFDrawCard, sandbox::tileNotice<NTFDrawCard>(user(kMe), 9));
    table.send(MsgId::NTFPong, sandbox::tileNotice<NTFPong>(77, 20));
    table.send(MsgId::NTFPlayCards, sandbox::discardNotice(user(kLeft), {}, true));
    NTFCSBoardInfo board;
    board.add_info_item()->set_hand_left(1'000'000);
    sendSpecial(SpecialRuleType::NTFCSBoardInfo, board);
    dispatchEvent(EVT_OPTION, {{}, OPT_TYPE::Pong});
    EXPECT_EQ(state().getMyHandTiles().tiles.size(), 13u);
    // kLeft keeps its 14: the empty discard took none, and the board's million was not adopted.
    EXPECT_EQ(state().getHandTilesNum(kLeft), 14);
    EXPECT_TRUE(sent<REQPong>(MsgId::REQPong).empty());
}

TEST_F(ScriptedHand, RedBagsPropsChatAndTheSeriesReport) {
    // The id needs more than 32 bits: cut to its lower half, 6442450945 would come out as
    // 2147483649.
    constexpr RedBagId kBag = 0x1'8000'0001;
    dispatchEvent(EVT_GRAB_TABLE_REDBAG, kBag);
    EXPECT_EQ(static_cast<RedBagId>(sent<REQGrabTableRedBag>(MsgId::REQGrabTableRedBag).at(0).id()), kBag);
    NTFGrabTableRedBag grabbed;
    grabbed.set_userid(user(kLeft));
    grabbed.set_money(5);
    table.send(MsgId::NTFGrabTableRedBag, grabbed);
    EXPECT_EQ(model<UserModel>().getGameInfo(user(kLeft)).money, static_cast<Money>(table->playerAt(kLeft).money + 5));

    model<PropModel>().setPropInfos({{.id = PropId::Rose, .num = 3, .type = PropType::Counted}});
    // Two roses thrown, and the answers to them are the test's own.
    server().ignore(MsgId::REQUseProp);
    for (int thrown = 0; thrown < 2; ++thrown) {
        dispatchEvent(EVT_SEND_INTER_EXP,
                      {.toUserId = static_cast<UserId>(user(kLeft)), .propId = PropId::Rose, .count = 1});
    }
    // A refusal without a text counts as an answer; one that leaves the count out says that none is left, as a server
    // that leaves out what is at its default sends it.
    ACKUseProp refusal;
    // Traced from 3 roses: the first refusal sets 2, the second, with no count, sets 0, and the
    // third, with a text and a count of 5, changes nothing.
    refusal.set_result_id(1);
    refusal.set_prop_id(PropId::Rose);
    refusal.set_left_cnt(2);
    table.send(MsgId::ACKUseProp, refusal);
    EXPECT_EQ(model<PropModel>().getPropNum(PropId::Rose), 2);
    refusal.clear_left_cnt();
    table.send(MsgId::ACKUseProp, refusal);
    EXPECT_EQ(model<PropModel>().getPropNum(PropId::Rose), 0);
    refusal.set_err_info("道具数量不足");
    refusal.set_left_cnt(5);
    table.send(MsgId::ACKUseProp, refusal);
    EXPECT_EQ(model<PropModel>().getPropNum(PropId::Rose), 0);

    NTFChat chat;
    // The notice carries the sender's id but no name, so the nick has to come from the players at
    // the table.
    chat.set_send_user_id(user(kLeft));
    chat.set_chat_msg_id(kTypedChatId);
    chat.set_chat_msg("hi");
    table.send(MsgId::NTFChat, chat);
    EXPECT_EQ(model<ChatModel>().getChatInfo().at(0).nick, table->playerAt(kLeft).nick);

    QYCONTINUERESULT series;
    EventWrapper listener;
    listener.addEventListener(NTF_CONTINUE_RESULT, [&](const QYCONTINUERESULT& heard) { series = heard; });
    NTFPrivyReport report;
    // A negative score has to keep its sign on the way from the report to the series result.
    report.add_report_list()->set_score(-12);
    table.send(MsgId::NTFPrivyReport, report);
    EXPECT_EQ(series.items.at(0).total_score, -12);
}

TEST_F(ScriptedHand, ABrokePlayerSeesTheReliefAndThenTheOffer) {
    NTFFreeCharge relief;
    relief.set_user_id(user(kMe));
    relief.set_money_chg(2000);
    table.send(MsgId::NTFFreeCharge, relief);
    game.expect("您破产了，系统赠送您破产补助");
    // The offer may take a while to follow the relief, so it is waited for, and found by its
    // dialog class and not by a text.
    game.waitUntil([this] { return !game.shown<FreeRechargeDialog>().empty(); }, "the offer");
}

}  // namespace
