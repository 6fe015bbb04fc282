// Whole hands against the sandbox's dealer.

#include "App/Framework/App.h"
#include "Engine/Core/Random.h"
#include "Game/Model/CurrentGameModel.h"
#include "Game/Model/TableModel.h"
#include "Net/Socket/ConnectProxy.h"
#include "Shared/Events/OnlineGameEvents.h"
#include "Tests/ChangSha/Online/DealtHands.h"
#include "Tests/Support/Soak.h"

namespace {

using DealtHandsOnEitherWire = OnEitherWire<DealtHands>;

// Plays two hands at one table and holds the player's screen against the dealer's own record three
// times: after the deal, on the player's turn if he gets one, and at the result.
TEST_P(DealtHandsOnEitherWire, TwoHandsInARowAndBackToTheHall) {
    for (int hand = 0; hand < 2; ++hand) {
        if (hand > 0) game.tap("再来一局");
        awaitHand();
        game.wait(1);
        for (int seat = 0; seat < kMaxSeats; ++seat) EXPECT_TRUE(state().getOutTiles(seat).empty());
        if (playToMyTurn(45)) expectTheDealersTable();
        table.playToResult();

        const QYCSRESULTDATA result = state().getResultData();
        // Asserted because the checks below index the rows: row 0 is the player's own, row 1 that
        // of the seat before his.
        ASSERT_EQ(result.items.size(), 4u);
        EXPECT_EQ(result.items[1].user_id, table->playerAt(kLeft).id);
        EXPECT_EQ(result.items[0].total_score, table->hand()->outcome()->pointsOf(kMe));
        EXPECT_EQ(model<UserModel>().getMyGameInfo().money, static_cast<Money>(table->playerAt(kMe).money));
        EXPECT_FALSE(table->isInTrusteeship(kMe)) << "the screen let the player make every move";
        game.wait(6);
    }
    // Nothing clears the server's record in this test, so the count spans both hands, and the one
    // ready comes from the tap between them.
    EXPECT_EQ(sent<REQReady>(MsgId::REQReady).size(), 1u) << "the first hand starts unasked";

    table.closeResult();
    game.expect("btn_game_result_detail");
    tapFunction("btn_function_exit");
    expectHall();
}

TEST_P(DealtHandsOnEitherWire, AHandCutAtAnyMomentIsRejoinedAndReachesItsResult) {
    for (SeededRounds round("hands", {.usually = 3, .soakingAtLeast = 10, .soakingCheckedAtLeast = 4}); round.next();) {
        const int hand = round.number() - 1;
        // Losses of earlier rounds would otherwise add up and could leave the player too poor for
        // another hand.
        game.sandbox().world()->me().money = 100'000;
        if (hand > 0) game.tap("再来一局");
        awaitHand();
        // The predicate counts its own calls: with 3 drawn, it returns true at the third check. A
        // hand that ends sooner also stops the play, and then the cut is skipped.
        int pauses = engine::Random::between(1, 60);
        table.playUntil([&] { return --pauses == 0 || !table->isPlaying(); }, "the cut");

        if (table->isPlaying()) {
            // Without this, a rejoin from an earlier round would satisfy the wait below at once.
            server().clearReceived();
            server().cut();
            game.waitUntil([this] { return !server().received<REQRejoinGame>(MsgId::REQRejoinGame).empty(); },
                           "a rejoin");
            EXPECT_EQ(sent<REQUserLogin>(MsgId::REQUserLogin).back().syncgame(), 1);
            EXPECT_EQ(sent<REQRejoinGame>(MsgId::REQRejoinGame).back().seat_id(), kMe);
            if (playToMyTurn(55)) expectTheDealersTable();
        }
        table.playToResult();
        EXPECT_FALSE(table->isInTrusteeship(kMe));
        game.wait(6);
    }
}

TEST_F(DealtHands, LeavingInMidHandAsksTwiceAndEscapesForThirtyBasePoints) {
    awaitHand();
    // Both figures are taken before the exit, as the balance after it is compared with them. At a
    // base point of 100 the escape would cost 3000.
    const auto beans = table->playerAt(kMe).money;
    const auto penalty = 30 * table->basePoint();
    game.wait(9);
    tapFunction("btn_function_exit");
    game.tap("逃 跑");
    game.tap("确认逃跑");
    expectHall();
    EXPECT_EQ(game.sandbox().world()->me().escapes, 1);
    EXPECT_EQ(game.sandbox().world()->me().money, beans - penalty);
    EXPECT_EQ(model<UserModel>().getMyGameInfo().money, static_cast<Money>(beans - penalty));
}

TEST_F(DealtHands, ARefusedRejoinClosesTheTable) {
    awaitHand();
    ACKRejoinGame refusal;
    refusal.set_result_id(1);
    server().scriptReply(MsgId::REQRejoinGame, MsgId::ACKRejoinGame, refusal);
    server().cut();
    game.expect("哎呀，掉线啦，赶紧重进游戏吧！");
    EXPECT_FALSE(model<OnlineModel>().isOnlineGame());
}

TEST_F(DealtHands, AReadyLostInACutLeavesNothingOverTheClosedTable) {
    table.playToResult();
    game.wait(6);
    // The ready goes out on a line that the server has just cut, and is never answered.
    const engine::Vec2 again = game.expect("再来一局")->getWorldBox().center();
    // The button's place was looked up beforehand, so that no step comes between the cut and the
    // tap.
    server().cut();
    game.tap(again);
    game.expect("哎呀，掉线啦，赶紧重进游戏吧！");
    EXPECT_FALSE(isWaiting());
    game.tap("确 定");
    expectHall();
}

TEST_F(DealtHands, AReadyHeldBackWhileTheLineReopensLeavesNothingOverTheClosedTable) {
    table.playToResult();
    game.wait(6);
    server().cut();
    // The line is neither open nor given up in this state, so the ready meets a socket that cannot
    // send it yet.
    game.waitUntil([] { return app->connectProxy->socket().GetState() == LinkState::Connecting; }, "the reconnect");
    dispatchEvent(EVT_READY_GAME);
    game.expect("哎呀，掉线啦，赶紧重进游戏吧！");
    EXPECT_FALSE(isWaiting());
    game.tap("确 定");
    expectHall();
}

TEST_F(DealtHands, EveryNewLoginTriesAgainAndTheFourthGivesUp) {
    awaitHand();
    server().ignore(MsgId::REQRejoinGame);
    for (std::size_t attempt = 1; attempt <= 3; ++attempt) {
        server().cut();
        // Ignored requests are still recorded, so the count rises by one per login. Each rejoin
        // has to be heard before the next cut, or a line could close with its rejoin unsent and
        // the count fall behind.
        game.waitUntil([&] { return server().received<REQRejoinGame>(MsgId::REQRejoinGame).size() == attempt; },
                       "a rejoin");
    }
    server().cut();
    game.expect("哎呀，掉线啦，赶紧重进游戏吧！");
    EXPECT_EQ(sent<REQRejoinGame>(MsgId::REQRejoinGame).size(), 3u);
}

TEST_F(DealtHands, ChangingTheTableLeavesFirstAndThenMatchesAgain) {
    table.playToResult();
    game.wait(6);
    table.closeResult();
    dispatchEvent(EVT_CHANGE_TABLE);
    // The pointer is tested first because there may be no table between the two. One without a
    // hand is taken for the new table.
    game.waitUntil([this] { return table.operator->() && !table->hand(); }, "a new table");
    awaitHand();
    game.wait(1);
    EXPECT_EQ(sent<REQMatchTable>(MsgId::REQMatchTable).size(), 2u);
    EXPECT_EQ(model<TableModel>().getMyRealSeat(), kMe);
    EXPECT_EQ(model<RemoteModel>().getOnlineState(), OnlineState::Playing);
}

// The last hand's result must not carry over to the next table, where chat would go out before the deal.
TEST_F(DealtHands, TheNextTableStartsFromJoining) {
    table.playToResult();
    game.wait(6);
    table.closeResult();
    std::vector<PROCESS> atJoining;
    // The process is read inside the notice, since it may have moved on when the wait ends.
    // Subscribing after the first table's result keeps that table's own join out of the list.
    const engine::Subscription joined(
        NTF_JOIN_GAME.name, [&](const engine::EventData&) { atJoining.push_back(currentGameModel().getProcess()); });
    dispatchEvent(EVT_CHANGE_TABLE);
    game.waitUntil([&] { return !atJoining.empty(); }, "the next table");
    EXPECT_EQ(atJoining.front(), PROCESS::Join);
}

INSTANTIATE_TEST_SUITE_P(Wire, DealtHandsOnEitherWire, testing::ValuesIn(kWires), nameOfWire);

}  // namespace
