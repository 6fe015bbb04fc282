/*
 * Drives a packaged sample game through the running client, from the hall to the game and back,
 * against a sandbox server. The fixture copies the game's folder to where packages live, lists it
 * in the configuration and installs a channel that hands server messages to the running script.
 * Each test then calls start() and works from outside by tapping and looking for texts, or from
 * inside by running Lua chunks. Replies are scripted before start(), and the search paths are
 * recorded before it, so that leaving can be checked against them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "Account/Model/RemoteModel.h"
#include "App/Framework/App.h"
#include "App/Framework/AppView.h"
#include "App/Framework/SceneStage.h"
#include "App/Launch/Application.h"
#include "App/Model/UserModel.h"
#include "App/Script/LuaHelper.h"
#include "BuildPaths.h"
#include "Engine/Services/Files.h"
#include "Game/Model/OnlineModel.h"
#include "LocalStorage/Developer.h"
#include "Net/Socket/Protocol/commonProtocol.pb.h"
#include "Net/Socket/Services/AttachedService.h"
#include "Shared/Events/ShopEvents.h"
#include "Shop/Model/ShopModel.h"
#include "SideGames/Model/AttachedGameModel.h"
#include "Tools/Drive/Driver.h"
#include "Tools/Sandbox/Sandbox.h"

namespace {

constexpr int kGameId = 1;
constexpr auto kCoin = "tapgame/coin.png";

// Hands the game's messages from the server to the running script, as the client's own channel does.
class ForwardingChannel final : public SocketChannel, public AttachedServiceDelegate {
public:
    void attach() override { app->attachedService->setDelegate(this); }
    void detach() override { app->attachedService->setDelegate(nullptr); }
    // A message that comes while no script runs is dropped. The game id is not compared here.
    void OnAttachedMsg(const AttachedMsg& message) override {
        if (auto* script = model<AttachedGameModel>().getRunningScript())
            script->ReceiveTcpMsg(message.msgid(), message.msg());
    }
};

// Writes a protobuf varint: seven bits a byte, lowest first, with the high bit set on all but the
// last. 5000 gives 0x88 (8 with the high bit) and then 0x27 (39), as 39 * 128 + 8 = 5000.
std::string varint(std::uint64_t value) {
    std::string bytes;
    for (; value >= 0x80; value >>= 7) bytes += static_cast<char>((value & 0x7F) | 0x80);
    return bytes + static_cast<char>(value);
}

// A node counts as below itself; a null node is below nothing.
bool isBelow(const engine::Node* node, const engine::Node* ancestor) {
    for (; node; node = node->getParent()) {
        if (node == ancestor) return true;
    }
    return false;
}

}  // namespace

// The sample game from its folder in the sources, as it would stand after its download, at a logged-in player.
class SampleGame : public testing::Test {
protected:
    void SetUp() override {
        game.enterHall();
        std::filesystem::create_directories(AttachedGameModel::getPackageRoot());
        // The package root has to exist first, as the copy makes only the last folder of its
        // target. With no overwrite option it throws if a file is already there.
        std::filesystem::copy(std::string(build::kSourceDir) + "/Tools/Sandbox/AttachedGames/tapgame",
                              AttachedGameModel::getPackageRoot() + "tapgame",
                              std::filesystem::copy_options::recursive);
        model<OnlineModel>().setChannelFactory(ChannelKind::Attached,
                                               []() -> RefPtr<SocketChannel> { return make<ForwardingChannel>(); });
        QYATTACHEDGAMEINFO info;
        info.id = kGameId;
        info.version = 1;
        info.packageName = "tapgame";
        info.main = "main.lua";
        info.active = true;
        model<AttachedGameModel>().setAttachedGameConfig({info});
        model<AttachedGameModel>().isNeedUpdate(kGameId);
        // Taken before any game starts, so it is the state that leaving the game must bring back.
        packaged = engine::Files::getSearchPaths();
    }

    void start() {
        changeScene(SCENE::AttachedGame);
        ASSERT_TRUE(model<AttachedGameModel>().createAttachedGame());
        game.wait(0.5f);
    }

    Driver game{{.server = Driver::Server::Sandbox}};
    std::vector<std::string> packaged;
};

TEST_F(SampleGame, DrawsTradesAMessageAndLeavesWithTheMoney) {
    AttachedMsg answer;
    answer.set_msgid(2);
    answer.set_gameid(kGameId);
    // Field 1 holds the balance as a varint. Field 2 is a text with its length in front: three
    // characters of three UTF-8 bytes each make 9.
    answer.set_msg("\x08" + varint(5000) + "\x12\x09你赢了");
    game.sandbox().game().scriptReply(MsgId::AttachedMsg, MsgId::AttachedMsg, answer);

    start();
    const engine::Node* layer = AppView::getInstance()->getLayer(LAYER::TableParts);
    EXPECT_TRUE(isBelow(game.expect(kCoin), layer));
    EXPECT_TRUE(isBelow(game.expect("点金币"), layer));
    // Both chunks have to fail: a script may reach its container but not remove or rescale it.
    EXPECT_FALSE(luahelper::LuaHelper::getInstance()->getEngine().runString("getAttachedGameContainer():remove()"));
    EXPECT_FALSE(luahelper::LuaHelper::getInstance()->getEngine().runString("getAttachedGameContainer():setScale(0)"));
    EXPECT_TRUE(layer->getParent() && layer->getScale() == 1) << "the container stays as the client has it";
    game.expect("点一下金币");

    game.tap(kCoin);
    game.waitUntil([this] { return !game.sandbox().game().received<AttachedMsg>(MsgId::AttachedMsg).empty(); },
                   "the game's message at the server");
    const auto sent = game.sandbox().game().received<AttachedMsg>(MsgId::AttachedMsg);
    // Stops the test here if the count is wrong, since the lines below index the first message.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].msgid(), 1);
    EXPECT_EQ(sent[0].gameid(), kGameId);
    // The length is given because a string built from the bare literal would end at the zero byte.
    // Four bytes of field headers and values and the eight of the text make 12.
    EXPECT_EQ(sent[0].msg(), std::string("\x08\x01\x12\x08tap\0game", 12)) << "the zero byte arrives";

    game.waitUntil([this] { return game.sees("余额 5000"); }, "the answer in the game");
    EXPECT_TRUE(game.sees("你赢了"));

    game.tap("离开");
    game.wait(0.5f);
    EXPECT_EQ(currentScene(), SCENE::Attached);
    // The balance from the scripted answer has to end up in the client's own user model.
    EXPECT_EQ(model<UserModel>().getMyGameInfo().money, 5000u);
    EXPECT_FALSE(model<AttachedGameModel>().isGameRunning());
    EXPECT_EQ(engine::Files::getSearchPaths(), packaged);
    EXPECT_FALSE(game.sees(kCoin));
}

TEST_F(SampleGame, HearsTheApplicationGoAwayAndComeBack) {
    start();
    game.application().enterBackground();
    game.expect("暂停");
    game.application().enterForeground();
    game.expect("欢迎回来");
}

// No reply is scripted here, so the sandbox answers by its own rules.
TEST_F(SampleGame, PlaysAgainstTheSandbox) {
    start();
    game.tap(kCoin);
    game.waitUntil([this] { return game.sees("赢了 100 豆"); }, "the sandbox's answer");
    // Read only after the answer has shown, and not written as a fixed number, so the test holds
    // whatever money the player began with.
    const Money onServer = static_cast<Money>(game.sandbox().world()->me().money);
    game.expect("余额 " + std::to_string(onServer));

    game.tap("离开");
    game.wait(0.5f);
    EXPECT_EQ(model<UserModel>().getMyGameInfo().money, onServer);
}

TEST_F(SampleGame, ScriptErrorsReachTheCrashReports) {
    std::vector<std::string> lines;
    engine::Log::setSink([&lines](std::string_view line) { lines.emplace_back(line); });
    start();
    EXPECT_FALSE(luahelper::LuaHelper::getInstance()->getEngine().runString("error('boom')"));
    // Looks for one line among all, since the sink also takes what is logged during start().
    EXPECT_THAT(lines, testing::Contains("CrashReport >>> chunk:1: boom"));
}

TEST_F(SampleGame, LoadsPicturesFromTheWeb) {
    start();
    auto& script = luahelper::LuaHelper::getInstance()->getEngine();
    const std::string url = game.sandbox().web().url("/res/sandbox/goods_gift.png");
    // The listener is added before the load is asked for, so the event cannot be missed. It sets a
    // global, which the test can poll from outside.
    ASSERT_TRUE(
        script.runString("assert(my.ImageLoader == qy.ImageLoader)\n"
                         "picture = getAttachedGameContainer():add(engine.node())\n"
                         "engine.addEventListener('NTF_SCRIPT_PICTURE', function() shown = 'yes' end)\n"
                         "qy.ImageLoader:loadImage(picture, '" +
                         url + "', 0, 0, 'tapgame/coin.png', 'NTF_SCRIPT_PICTURE')"));
    // Relies on the script's node being the last child of the layer, so nothing else may be added
    // between the chunk and this line.
    const auto picture = AppView::getInstance()->getLayer(LAYER::TableParts)->getChildren().back();
    ASSERT_EQ(picture->getChildCount(), 1);
    EXPECT_EQ(picture->getChildren()[0]->getCaption(), kCoin) << "the placeholder shows at once";
    auto& data = luahelper::LuaHelper::getInstance()->getLuaDataHelper();
    game.waitUntil([&data] { return data.GetLuaVarString("", "shown") == "yes"; }, "the picture");
    // Still one child: the loaded picture takes the placeholder's place and does not join it.
    ASSERT_EQ(picture->getChildCount(), 1);
    EXPECT_NE(picture->getChildren()[0]->getCaption(), kCoin);
}

TEST_F(SampleGame, ScriptsReadThePlayerAndTheShop) {
    start();
    auto& data = luahelper::LuaHelper::getInstance()->getLuaDataHelper();
    // The packs are indexed from 0, while # counts from 1. Five packs at 0 to 4 give # as 4, so
    // running from 0 to #packs visits them all.
    ASSERT_TRUE(luahelper::LuaHelper::getInstance()->getEngine().runString(R"(
        me = string.format("%d|%s|%s|%s", getUserId(), getSessionKey(), getServerHost(), getScriptPath())
        local packs, rows = getAttachedGameShopConfig(), {}
        for i = 0, #packs do
            local p = packs[i]
            rows[#rows + 1] = table.concat({i, p.rmb1, p.rmb2, p.beans, p.extra, p.resIndex, p.goodsName}, ",")
        end
        shop = table.concat(rows, ";")
    )"));
    const std::string me = std::to_string(model<UserModel>().getMyUserId()) + "|" + model<RemoteModel>().getSession() +
                           "|" + developer::getServerHost() + "|" + AttachedGameModel::getPackageRoot() + "tapgame";
    EXPECT_EQ(data.GetLuaVarString("", "me"), me);
    // Otherwise two empty sessions would compare equal above and prove nothing.
    EXPECT_FALSE(model<RemoteModel>().getSession().empty());

    std::string shop;
    int index = 0;
    for (const auto& pack : model<ShopModel>().getAttachedGameShopInfo()) {
        if (index > 0) shop += ";";
        // Must match the order and separators of the Lua chunk, index from 0 included; goodsName
        // is compared as its number.
        shop += engine::format("%d,%s,%s,%d,%d,%d,%d", index++, pack.rmb1, pack.rmb2, pack.beans, pack.extra,
                               pack.resIndex, static_cast<int>(pack.goodsName));
    }
    EXPECT_GE(index, 5);
    EXPECT_EQ(data.GetLuaVarString("", "shop"), shop);

    int offers = 0;
    const engine::Subscription offered(NTF_CURRENCY_LACK_BUY.name, [&offers](const engine::EventData&) { ++offers; });
    ASSERT_TRUE(luahelper::LuaHelper::getInstance()->getEngine().runString("onRecharge()"));
    // Nothing waits between the call and this check, so the event has to be raised within
    // onRecharge() itself, and just once.
    EXPECT_EQ(offers, 1);
}
