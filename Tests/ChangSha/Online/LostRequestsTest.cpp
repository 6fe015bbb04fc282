// Each request that shows a wait, cut off from its answer by the line closing under it. Once the line is back, the
// player can act: the request has been made again, or he is free to make it again, or the table it was for is closed
// and he is led to the hall. Nothing waits for the answer that the closed line took with it.

#include "Game/Model/TableModel.h"
#include "Shared/Events/ActivityEvents.h"
#include "Shared/Events/CompetitionEvents.h"
#include "Shared/Events/DuelEvents.h"
#include "Shared/Events/PrivyEvents.h"
#include "Tests/ChangSha/Online/OnlineFixture.h"

namespace {

enum class After {
    // The request goes out again on the new line, and the player gets his table.
    AskedAgain,
    // The screen that the request came from, where the player can make it again.
    FreeToAskAgain,
    // The table that the request was for is closed, and its dialog leads to the hall.
    ClosedToTheHall,
};

struct LostRequest {
    const char* name;
    MsgId request;
    // Leads the player to the moment before the request.
    void (*prepare)(Driver&);
    void (*ask)(Driver&);
    After after;
};

void enterTheRoom(Driver& game) {
    OnlineTable table{game};
}

void sitAtTheRoomsTable(Driver& game) {
    OnlineTable(game, OnlineTable::Dealer::Silent).sitDown();
    game.wait(2);
}

void openThePrivateRooms(Driver& game) {
    dispatchEvent(EVT_INNER_LINK, {InnerLinkType{16}});
    game.waitUntil([] { return currentScene() == SCENE::Privy; }, "the private-room hall");
    game.wait(0.5f);
    game.sandbox().web().script(
        "/privy/jointable",
        {sandbox::Reply::body(R"({"code": 0, "privyid": 12, "matchinfo": {"roomid": 1401, "tableid": 12}})")});
}

void openTheTournaments(Driver& game) {
    dispatchEvent(EVT_GET_COMPETITION_CFG, RequestMode::Visible);
    game.waitUntil([] { return currentScene() == SCENE::Competition; }, "the tournaments");
}

void signUp(Driver& game) {
    game.tap("新手免费赛");
    game.tap("报 名");
}

const LostRequest kLostRequests[] = {
    {"Match", MsgId::REQMatchTable, enterTheRoom, [](Driver& game) { game.tap("开始游戏"); }, After::AskedAgain},
    {"ChangeTable", MsgId::REQMatchTable, sitAtTheRoomsTable, [](Driver&) { dispatchEvent(EVT_CHANGE_TABLE); },
     After::AskedAgain},
    {"Duel", MsgId::REQMatchTable, [](Driver&) { dispatchEvent(EVT_DUELMATCH_OPTION); },
     [](Driver& game) { game.tap("挑 战"); }, After::AskedAgain},
    {"Ready", MsgId::REQReady, sitAtTheRoomsTable, [](Driver&) { dispatchEvent(EVT_READY_GAME); },
     After::ClosedToTheHall},
    {"Leave", MsgId::REQLeaveGame, sitAtTheRoomsTable, [](Driver&) { dispatchEvent(EVT_LEAVE_GAME); },
     After::ClosedToTheHall},
    {"JoinAPrivateRoom", MsgId::REQPrivyJoinGame, openThePrivateRooms,
     [](Driver&) { dispatchEvent(EVT_PRIVY_JOIN_TABLE, 12); }, After::ClosedToTheHall},
    {"SignUp", MsgId::REQJoinCompete, openTheTournaments, signUp, After::FreeToAskAgain},
};

class ACutBetweenARequestAndItsAnswer : public OnlineFixture, public testing::WithParamInterface<LostRequest> {
protected:
    std::size_t requestsHeard() const {
        return std::ranges::count(server().received(), GetParam().request,
                                  [](const auto& frame) { return frame.header.id; });
    }
    sandbox::GameServer& server() const { return game.sandbox().game(); }

    void cutAndLogInAgain() {
        const int accepted = server().connectionsAccepted();
        server().cut();
        game.waitUntil([&] { return server().connectionsAccepted() > accepted && model<RemoteModel>().getIsOnline(); },
                       "a login on the next line");
    }
};

TEST_P(ACutBetweenARequestAndItsAnswer, LeavesTheScreenToThePlayer) {
    const LostRequest& lost = GetParam();
    lost.prepare(game);
    server().clearReceived();
    server().ignore(lost.request);
    lost.ask(game);
    game.waitUntil([&] { return requestsHeard() == 1; }, "the request");
    game.wait(0.5f);
    ASSERT_TRUE(isWaiting());

    // The server answers again from now on; what it owed on the closed line went with it.
    server().ignore(lost.request, false);
    cutAndLogInAgain();
    switch (lost.after) {
        case After::AskedAgain:
            game.waitUntil([] { return model<OnlineModel>().isGameJoined() && !isWaiting(); }, "the table");
            EXPECT_EQ(requestsHeard(), 2u);
            EXPECT_EQ(currentScene(), SCENE::Game);
            game.waitUntil([] { return model<TableModel>().getFreeSeatCount() == 0; }, "the company");
            break;
        case After::FreeToAskAgain:
            game.wait(3);
            EXPECT_FALSE(isWaiting());
            EXPECT_EQ(requestsHeard(), 1u);
            lost.ask(game);
            game.waitUntil([&] { return requestsHeard() == 2 && !isWaiting(); }, "the answer on the new line");
            break;
        case After::ClosedToTheHall:
            game.expect("哎呀，掉线啦，赶紧重进游戏吧！");
            EXPECT_FALSE(isWaiting());
            game.tap("确 定");
            expectHall();
            break;
    }
}

// A line that closes under every request for a table: the request is made again on the next three, and then the
// table is given up.
using LinesThatClose = OnlineFixture;

TEST_F(LinesThatClose, ATableAskedForOnEveryOneIsAskedForThreeTimesMoreAndThenGivenUp) {
    OnlineTable table{game};
    server().ignore(MsgId::REQMatchTable);
    game.tap("开始游戏");
    const auto asked = [this] { return server().received<REQMatchTable>(MsgId::REQMatchTable).size(); };
    for (std::size_t times = 1; times <= 4; ++times) {
        game.waitUntil([&] { return asked() == times; }, "the request");
        server().cut();
    }
    game.expect("哎呀，掉线啦，赶紧重进游戏吧！");
    EXPECT_EQ(asked(), 4u);
    EXPECT_FALSE(isWaiting());
    game.tap("确 定");
    expectHall();
}

INSTANTIATE_TEST_SUITE_P(Requests, ACutBetweenARequestAndItsAnswer, testing::ValuesIn(kLostRequests),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
