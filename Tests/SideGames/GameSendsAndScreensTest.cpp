// Downloaded games that make the client's own native code work for them: sends to a server that does not read, and
// the client's screens opened over and over.

#include "App/Config/Goods.h"
#include "App/Framework/App.h"
#include "App/Framework/SceneStage.h"
#include "App/Launch/Scenes.h"
#include "Game/Model/OnlineModel.h"
#include "Net/Socket/ConnectProxy.h"
#include "Net/Socket/Protocol/commonProtocol.pb.h"
#include "Net/Socket/Services/AttachedService.h"
#include "Shared/Events/AttachedGameEvents.h"
#include "Shop/Payment/PaymentDialog.h"
#include "Shop/Store/CurrencyLackDialogs.h"
#include "SideGames/Model/AttachedGameModel.h"
#include "Tests/SideGames/SideGameFixture.h"
#include "Tools/Sandbox/Web/GameArchives.h"

#include <numeric>

namespace {

constexpr int kGameId = 9;
constexpr auto kIcon = "button/btn_attached_game.png";
constexpr auto kTooLong = "游戏长时间没有响应，已经退出";

// The game's messages are numbered in their first six bytes, and filled out with seeded bytes to 60 KB.
constexpr auto kNumberedSends = R"(
    math.randomseed(5)
    local filler = {}
    for i = 1, 60000 do filler[i] = string.char(math.random(0, 255)) end
    filler = table.concat(filler)
    local sent, why = 0, nil
    while sent < 2000 and not why do
        local ok, err = pcall(sendTcpMessage, 2, string.format('%06d', sent + 1) .. filler, 9)
        if ok then sent = sent + 1 else why = err end
    end
    getAttachedGameContainer():add(engine.label('发了' .. sent .. '条：' .. tostring(why), 24))
)";

// An attached game downloaded from the sandbox and run by the client's own script host.
class GameOfTheClients : public SideGameTest {
protected:
    void serve(const std::string& main) {
        const Json listed{{"id", kGameId},      {"version", 1},
                          {"name", "坏游戏"},   {"icon_url", ""},
                          {"main", "main.lua"}, {"package_name", "rude"},
                          {"active", true},     {"package_url", web().url("/attached/rude.zip")}};
        web().always("/lobby/small/gameinfo", Reply::json({{"code", 0}, {"smallgame", Json::array({listed})}}));
        web().always("/attached/rude.zip",
                     Reply::body(sandbox::zipArchive({{"rude/"}, {"rude/src/"}, {"rude/src/main.lua", main}})));
    }

    void start() {
        dispatchEvent(EVT_ATTACHED_GAME_CONFIG, RequestMode::Visible);
        game.waitUntil([] { return currentScene() == SCENE::Attached; }, "the attached games");
        game.tap(kIcon);
        game.expect("下载成功，点击开始游戏吧");
        game.expectGone("下载成功，点击开始游戏吧");
        game.tap(kIcon);
    }

    sandbox::GameServer& server() { return game.sandbox().game(); }
    GameSocketProxy& line() { return app->connectProxy->socket(); }

    // The game's messages that the server has read, by their numbers.
    std::vector<int> numbersRead() {
        std::vector<int> numbers;
        for (const AttachedMsg& message : server().received<AttachedMsg>(MsgId::AttachedMsg)) {
            if (message.gameid() == kGameId) numbers.push_back(std::stoi(message.msg().substr(0, 6)));
        }
        return numbers;
    }
};

// Sends to a server that reads nothing never hold up the frame: they wait on the line, in order, until the bound, where
// the game's send raises an error in the game. The client's own messages still find room behind them; once the server
// reads again, every one of them arrives in the order sent, on the same line.
TEST_F(GameOfTheClients, SendsWaitOnTheLineInOrderAndPastTheBoundRaiseAnError) {
    serve(kNumberedSends);
    server().clearReceived();
    server().setReading(false);
    start();
    const std::string shown = game.expect("发了")->getCaption();
    EXPECT_NE(shown.find("the line has no room for more messages now"), std::string::npos) << shown;
    EXPECT_TRUE(model<AttachedGameModel>().isGameRunning());
    EXPECT_FALSE(game.sees(kTooLong));
    const int sent = std::stoi(shown.substr(std::string("发了").size()));
    EXPECT_GT(sent, 0);
    EXPECT_LE(line().GetStatus().bytesQueued, AttachedService::kMostBytesWaitingForAGame);
    ASSERT_TRUE(app->connectProxy->SendMsg(nullptr, MsgId::REQHold)) << "the client's own message";

    server().setReading(true);
    game.waitUntil([&] { return static_cast<int>(numbersRead().size()) == sent; }, "the game's messages");
    std::vector<int> inOrder(static_cast<std::size_t>(sent));
    std::iota(inOrder.begin(), inOrder.end(), 1);
    EXPECT_EQ(numbersRead(), inOrder);
    game.waitUntil(
        [&] { return !server().received().empty() && server().received().back().header.id == MsgId::REQHold; },
        "the client's own message, last");
    EXPECT_EQ(server().connectionsAccepted(), 1);
    EXPECT_TRUE(model<AttachedGameModel>().isGameRunning());
}

// A server that takes nothing of what waits for the line's time-out has the line cut, as any line that takes nothing:
// the game ends with it and the player is told.
TEST_F(GameOfTheClients, TheLineIsCutWhenTheServerTakesNothingForTheTimeout) {
    serve(kNumberedSends);
    server().setReading(false);
    start();
    game.expect("发了");
    ASSERT_EQ(line().GetState(), LinkState::Connected);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (line().GetState() == LinkState::Connected && std::chrono::steady_clock::now() < deadline) game.wait(0.1f);
    EXPECT_NE(line().GetState(), LinkState::Connected);
    game.waitUntil([] { return !model<AttachedGameModel>().isGameRunning(); }, "the game's end");
    server().setReading(true);
}

// A game that opens the top-up ten thousand times in one call has it opened once, at no cost to the frame; once the
// player has closed it, the game may open it again.
TEST_F(GameOfTheClients, OpensTheTopUpOnceAtATime) {
    serve(
        "for i = 1, 10000 do onRecharge() end\n"
        "getAttachedGameContainer():add(engine.label('开了', 24))\n"
        "getAttachedGameContainer():add(engine.node()):after(2, function() onRecharge() onRecharge() end)");
    start();
    game.expect("开了");
    EXPECT_EQ(game.shown<CurrencyLackBuyDialog>().size(), 1U);
    EXPECT_FALSE(game.sees(kTooLong));

    game.shown<CurrencyLackBuyDialog>().front()->removeFromParent();
    game.wait(0.1f);
    ASSERT_TRUE(game.shown<CurrencyLackBuyDialog>().empty());
    game.waitUntil([&] { return !game.shown<CurrencyLackBuyDialog>().empty(); }, "the second opening");
    game.wait(0.2f);
    EXPECT_EQ(game.shown<CurrencyLackBuyDialog>().size(), 1U);
    EXPECT_TRUE(model<AttachedGameModel>().isGameRunning());
}

// The payment, one dialog that each opening builds afresh, is not built again under the player while it is open: the
// goods that it offers stay those of the first opening.
TEST_F(GameOfTheClients, OpensThePaymentOnceAtATime) {
    const std::string first = getGoodsInfo(GoodsName{3}).name, later = getGoodsInfo(GoodsName{1}).name;
    ASSERT_NE(first, later);
    serve(
        "for i = 1, 10000 do openPayment(3) end\n"
        "getAttachedGameContainer():add(engine.label('开了', 24))\n"
        "getAttachedGameContainer():add(engine.node()):after(1, function()\n"
        "    openPayment(1)\n"
        "    getAttachedGameContainer():add(engine.label('又开了', 24))\n"
        "end)");
    start();
    game.expect("开了");
    EXPECT_EQ(game.shown<PaymentDialog>().size(), 1U);
    game.expect(first);
    game.expect("又开了");
    EXPECT_TRUE(game.sees(first));
    EXPECT_FALSE(game.sees(later));
    EXPECT_FALSE(game.sees(kTooLong));
}

// A game that leaves over and over in one call goes back to the list of games once.
TEST_F(GameOfTheClients, LeavingOverAndOverOpensTheListOnce) {
    serve("for i = 1, 1000 do leaveAttachedGame(0, false) end");
    int scenes = 0;
    SceneStage::getInstance()->setSceneFactory([&](SCENE scene) {
        ++scenes;
        return createScene(scene);
    });
    start();
    game.waitUntil([] { return !model<AttachedGameModel>().isGameRunning(); }, "the game's end");
    game.wait(0.5f);
    SceneStage::getInstance()->setSceneFactory(createScene);
    EXPECT_EQ(scenes, 3) << "the list, the game's own scene, and the list again";
}

}  // namespace
