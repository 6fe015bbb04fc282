#pragma once

#include <pthread.h>

#include <chrono>
#include <ctime>
#include <ostream>
#include <string>
#include <vector>

#include "App/Framework/App.h"
#include "App/Script/LuaHelper.h"
#include "Shared/Events/AttachedGameEvents.h"
#include "Tests/SideGames/SideGameFixture.h"
#include "Tools/RealTime.h"
#include "Tools/Sandbox/Web/GameArchives.h"

// The hostile games are listed beside the sample game, whose throw (game 1, message 1) the sandbox answers; a script
// that sends one hears the answer in its message handler.
inline constexpr int kGameId = 7;
inline constexpr auto kIcon = "button/btn_attached_game.png";
inline constexpr auto kTooLong = "游戏长时间没有响应，已经退出";
inline constexpr auto kTooBig = "游戏占用的内存太多，已经退出";

// A game's main script, under the name that its case of a test goes by.
struct NamedScript {
    const char* name;
    const char* main;
};

inline void PrintTo(const NamedScript& script, std::ostream* out) {
    *out << script.name;
}

inline std::string nameOfScript(const testing::TestParamInfo<NamedScript>& info) {
    return info.param.name;
}

inline luahelper::LuaEngine& scripts() {
    return luahelper::LuaHelper::getInstance()->getEngine();
}

// While it lives, the frame's clock stands still for the scripts: no call runs out of time, however slowly the machine
// runs it, and only a charge can stop the game.
class FrameClockHeld {
public:
    FrameClockHeld() {
        scripts().setClock([held = std::chrono::steady_clock::now()] { return held; });
    }
    FrameClockHeld(const FrameClockHeld&) = delete;
    FrameClockHeld& operator=(const FrameClockHeld&) = delete;
    ~FrameClockHeld() {
        scripts().setClock([] { return std::chrono::steady_clock::now(); });
    }
};

// While it lives, the frame's clock counts the time that this thread, the game's, spends working, as long as a plain
// build would take for it: for a test that a game's work costs the frame little, no load on the machine and no
// sanitizer runs a call out of its time, while work out of proportion to it still does.
class FrameClockOfWork {
public:
    FrameClockOfWork() {
        clockid_t work{};
        pthread_getcpuclockid(pthread_self(), &work);
        scripts().setClock([work, began = std::chrono::steady_clock::now(), slowness = buildSlowness()] {
            timespec spent{};
            clock_gettime(work, &spent);
            const std::chrono::duration<double> seconds(static_cast<double>(spent.tv_sec) + spent.tv_nsec * 1e-9);
            return began + std::chrono::duration_cast<std::chrono::steady_clock::duration>(seconds / slowness);
        });
    }
    FrameClockOfWork(const FrameClockOfWork&) = delete;
    FrameClockOfWork& operator=(const FrameClockOfWork&) = delete;
    ~FrameClockOfWork() {
        scripts().setClock([] { return std::chrono::steady_clock::now(); });
    }
};

// An attached game downloaded from the sandbox and run by the client's own script host.
class DownloadedGameTest : public SideGameTest {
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

    // Opens the list of the attached games.
    void openList() {
        dispatchEvent(EVT_ATTACHED_GAME_CONFIG, RequestMode::Visible);
        game.waitUntil([] { return currentScene() == SCENE::Attached; }, "the attached games");
    }
    // Downloads the listed game from the open list and starts it.
    void startListed() {
        game.tap(kIcon);
        game.expect("下载成功，点击开始游戏吧");
        game.expectGone("下载成功，点击开始游戏吧");
        game.tap(kIcon);
    }
    void start() {
        openList();
        startListed();
    }
};
