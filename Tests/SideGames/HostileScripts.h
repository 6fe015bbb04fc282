#pragma once

#include <string>

#include "Game/Model/OnlineModel.h"
#include "SideGames/Model/AttachedGameModel.h"
#include "Tests/SideGames/DownloadedGameFixture.h"

// An attached game downloaded from the sandbox and run by the client's own script host.
class HostileScripts : public DownloadedGameTest {
protected:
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
