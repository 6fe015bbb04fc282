#pragma once

#include "App/Script/LuaHelper.h"
#include "Game/Model/OnlineModel.h"
#include "Shared/Events/AttachedGameEvents.h"
#include "SideGames/Model/AttachedGameModel.h"
#include "Tests/SideGames/SideGameFixture.h"
#include "Tools/Sandbox/Web/GameArchives.h"

// The hostile games are listed beside the sample game, whose throw (game 1, message 1) the sandbox answers; a script
// that sends one hears the answer in its message handler.
inline constexpr int kGameId = 7;
inline constexpr auto kIcon = "button/btn_attached_game.png";
inline constexpr auto kTooLong = "游戏长时间没有响应，已经退出";
inline constexpr auto kTooBig = "游戏占用的内存太多，已经退出";

inline luahelper::LuaEngine& scripts() {
    return luahelper::LuaHelper::getInstance()->getEngine();
}

// An attached game downloaded from the sandbox and run by the client's own script host.
class HostileScripts : public SideGameTest {
protected:
    // The server lists one game, whose main script is this.
    void serve(const std::string& main) { serve({{"bad/"}, {"bad/src/"}, {"bad/src/main.lua", main}}); }
    // The same with this archive.
    void serve(const std::vector<sandbox::ArchiveEntry>& archive) {
        const Json listed{{"id", kGameId},      {"version", 1},
                          {"name", "坏游戏"},   {"icon_url", ""},
                          {"main", "main.lua"}, {"package_name", "bad"},
                          {"active", true},     {"package_url", web().url("/attached/bad.zip")}};
        web().always("/lobby/small/gameinfo", Reply::json({{"code", 0}, {"smallgame", Json::array({listed})}}));
        web().always("/attached/bad.zip", Reply::body(sandbox::zipArchive(archive)));
    }

    // Opens the list, downloads the listed game and starts it.
    void start() {
        dispatchEvent(EVT_ATTACHED_GAME_CONFIG, RequestMode::Visible);
        game.waitUntil([] { return currentScene() == SCENE::Attached; }, "the attached games");
        game.tap(kIcon);
        game.expect("下载成功，点击开始游戏吧");
        game.expectGone("下载成功，点击开始游戏吧");
        game.tap(kIcon);
    }

    // The game is over, the player is told why and is back at the list, and the interpreter takes calls again.
    void expectEndedWith(const std::string& message) {
        game.expect(message);
        EXPECT_EQ(currentScene(), SCENE::Attached);
        EXPECT_FALSE(model<AttachedGameModel>().isGameRunning());
        EXPECT_EQ(model<OnlineModel>().getAttachedChannel<SocketChannel>(), nullptr);
        EXPECT_EQ(scripts().stopped(), luahelper::ScriptStop::None);
        EXPECT_LT(scripts().memoryInUse(), scripts().limits().memoryBytes / 4) << "what the game held is freed";
        EXPECT_EQ(scripts().nativeInUse(), 0U) << "what its native objects held is freed";
        EXPECT_TRUE(scripts().runString("return 1"));
    }

    // The sandbox's own sample game, downloaded and played to its answer.
    void playTheSampleGame() {
        web().clearScripts();
        start();
        game.tap("tapgame/coin.png");
        game.waitUntil([this] { return game.sees("赢了 100 豆"); }, "the sandbox's answer");
    }
};
