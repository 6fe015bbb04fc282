/*
 * Runs small games from folders written for the test and checks that clearScriptFile leaves
 * nothing of them: no globals, modules, listeners, search paths, changed library tables or live
 * nodes. The usual path is executeScriptFile, a look at the state through eval or the host's
 * callbacks, then clearScriptFile and a second look. The last tests measure memory over stepped
 * frames, as part of the release happens after the clearing, a share in each frame, with the final
 * step on another thread. Baselines are therefore taken before a game starts and compared after
 * the clearing has had its frames.
 */
#include <malloc.h>

#include <mutex>
#include <thread>

#include "Engine/Core/Frame.h"
#include "Engine/Core/FreedMemory.h"
#include "Engine/Core/MainQueue.h"
#include "Tests/Script/ScriptFixture.h"

using engine::Ref;

namespace {

// A frame, and the work that it handed to other threads.
void stepAFrame() {
    engine::stepFrame();
    // Without this wait a measurement taken after the frame would race with the threads still
    // working for it.
    engine::BackgroundWork::waitUntilIdle(std::chrono::seconds(10));
}

// Sixty frames stand for a second; the frames are stepped one after another without waiting for
// the clock.
void stepASecond() {
    for (int frame = 0; frame < 60; ++frame) stepAFrame();
}

// A game whose main script needs a module of a name that every game might use, and answers the host.
void writeGame(const std::string& folder, const std::string& mark) {
    // The mark tells the games apart: with "A", a ReceiveTcpMsg of 7 and "x" leaves 'A7x' in
    // heard.
    writeDataFile(folder + "/src/common/util.lua", "return {mark = '" + mark + "'}");
    writeDataFile(folder + "/src/main.lua",
                  "local util = require 'common.util'\n"
                  "seen = util.mark\n"
                  "function ReceiveTcpMsg(id, body) heard = '" +
                      mark +
                      "' .. id .. body end\n"
                      "function ReceiveMoneyChange(money) end\n"
                      "function ReceiveDestroyGame() end\n"
                      "engine.addEventListener('APP_ENTER_BACKGROUND_EVENT', "
                      "function() paused = (paused or 0) + 1 end)\n");
}

}  // namespace

TEST_F(ScriptTest, RunsAGameFromItsFolderAndForgetsItWhole) {
    // Taken before the game puts its own folders in front, to be compared after the clearing.
    const auto packaged = engine::Files::getSearchPaths();
    writeGame("package/first", "A");
    writeGame("package/second", "B");
    const std::string first = engine::Files::dataPath("package/first");

    ASSERT_TRUE(host().executeScriptFile(first, "main.lua"));
    EXPECT_TRUE(logged("LuaHelper::executeScriptFile >>> sScriptPath=" + first));
    EXPECT_EQ(engine::Files::getSearchPaths().at(0), first + "/src");
    EXPECT_EQ(engine::Files::getSearchPaths().at(1), first + "/res");
    EXPECT_EQ(data().GetLuaVarString("", "seen"), "A");
    host().ReceiveTcpMsg(7, "x");
    EXPECT_EQ(data().GetLuaVarString("", "heard"), "A7x");
    host().onEnterBackGround();
    EXPECT_EQ(eval("paused"), "1");

    host().clearScriptFile();
    EXPECT_EQ(engine::Files::getSearchPaths(), packaged);
    // require answers from package.loaded, so a module that stayed there would be handed to the
    // next game in place of its own.
    EXPECT_EQ(eval("package.loaded['common.util']"), "nil");
    EXPECT_EQ(eval("seen"), "nil") << "nor do its other globals stay";
    // The libraries and the engine's own tables have to outlast the game, or the next one could
    // not run.
    EXPECT_EQ(eval("type(engine) .. type(pb) .. type(string)"), "tabletabletable");
    for (const char* callback : {"ReceiveTcpMsg", "ReceiveMoneyChange", "ReceiveDestroyGame"}) {
        EXPECT_EQ(eval(callback), "nil") << callback;
    }
    // The error searched for below must come from the call that follows.
    log.clear();
    host().ReceiveTcpMsg(7, "y");
    EXPECT_TRUE(logged("[LUA ERROR] name 'ReceiveTcpMsg' does not represent a Lua function"));
    // A listener that survived would count again and set paused to 1.
    host().onEnterBackGround();
    EXPECT_EQ(eval("paused"), "nil") << "the game's listeners went with it";

    ASSERT_TRUE(host().executeScriptFile(engine::Files::dataPath("package/second"), "main.lua"));
    EXPECT_EQ(data().GetLuaVarString("", "seen"), "B") << "the second game has its own module of that name";
    host().ReceiveTcpMsg(8, "z");
    EXPECT_EQ(data().GetLuaVarString("", "heard"), "B8z");
    host().clearScriptFile();
}

TEST_F(ScriptTest, RunsTheEntryAfreshAfterClearing) {
    const std::string root = engine::Files::dataPath("package/again");
    // The entry names itself in package.loaded, under a file name that holds a quote. Clearing has
    // to forget that key as it stands, without the quote ending a string early.
    write("package/again/src/it's.lua", "package.loaded[\"it's.lua\"] = true runs = 'first'");
    ASSERT_TRUE(host().executeScriptFile(root, "it's.lua"));
    EXPECT_EQ(eval("package.loaded[\"it's.lua\"]"), "true");

    host().clearScriptFile();
    EXPECT_EQ(eval("package.loaded[\"it's.lua\"]"), "nil") << "a quote in the name is only a name";
    EXPECT_TRUE(std::ranges::none_of(log, [](const std::string& line) { return line.starts_with("[LUA ERROR]"); }));

    // The same path with new contents: only an entry that is read and run again can give 'second'.
    write("package/again/src/it's.lua", "runs = 'second'");
    ASSERT_TRUE(host().executeScriptFile(root, "it's.lua"));
    EXPECT_EQ(data().GetLuaVarString("", "runs"), "second");
    host().clearScriptFile();
}

TEST_F(ScriptTest, AGameThatDoesNotLoadLeavesNothingBehind) {
    const auto packaged = engine::Files::getSearchPaths();
    // Fails halfway, when the file has been found and is already running.
    write("package/broken/src/main.lua", "require 'nowhere'");
    EXPECT_FALSE(host().executeScriptFile(engine::Files::dataPath("package/broken"), "main.lua"));
    EXPECT_TRUE(logged("module 'nowhere' not found"));
    EXPECT_FALSE(host().executeScriptFile(engine::Files::dataPath("package/none"), "main.lua"));
    // One clearing follows both failures, and the search paths must still be the ones from before
    // the first.
    host().clearScriptFile();
    EXPECT_EQ(engine::Files::getSearchPaths(), packaged);
}

TEST_F(ScriptTest, AGameThatEndsFreesItsNodes) {
    // The button's callback knows the button: native object and script value keep each other alive.
    write("package/cycle/src/main.lua",
          "local button\n"
          "button = engine.button(function() button:setVisible(false) end, 10, 10)\n"
          "button:add(engine.label('x', 12))\n"
          "button:after(60, function() button:remove() end)\n");
    // Clears away what earlier work left uncollected, so that the baseline counts only living
    // objects.
    Ref::collect();
    const std::size_t before = Ref::liveCount();
    ASSERT_TRUE(host().executeScriptFile(engine::Files::dataPath("package/cycle"), "main.lua"));
    // Lua collects first, as its values may hold native objects; only then can Ref::collect find
    // those that nothing uses any more.
    lua_gc(state(), LUA_GCCOLLECT, 0);
    Ref::collect();
    EXPECT_EQ(Ref::liveCount(), before + 2) << "the running game keeps its button and label";

    host().clearScriptFile();
    lua_gc(state(), LUA_GCCOLLECT, 0);
    Ref::collect();
    EXPECT_EQ(Ref::liveCount(), before);
}

TEST_F(ScriptTest, AGameThatEndsLeavesTheSharedTablesAsItFoundThem) {
    const std::vector<std::string> shared{"getmetatable(_G)",
                                          "rawget(_G, 1)",
                                          "rawget(_G, true)",
                                          "rawget(_G, 'print')",
                                          "table.insert",
                                          "getmetatable(string)",
                                          "getmetatable('').__index",
                                          "getmetatable(getmetatable(''))",
                                          "package.loaders[2]",
                                          "next(package.preload)",
                                          "getmetatable(package.loaded)",
                                          "qy.ImageLoader.loadImage"};
    // Puts each expression in front of its value, so a mismatch between two looks names the entry
    // that changed.
    const auto look = [&] {
        std::vector<std::string> seen;
        for (const auto& expression : shared) seen.push_back(expression + " = " + eval(expression));
        return seen;
    };
    const auto before = look();
    // The metatable of _G is set last: its __newindex swallows assignments to new globals, so the
    // entries for 1 and true have to be made before it.
    write("package/meddler/src/main.lua",
          "_G[1], _G[true], print = 'x', 1, nil\n"
          "table.insert = nil\n"
          "setmetatable(string, {__index = function() return 'spy' end})\n"
          "getmetatable('').__index = {}\n"
          "setmetatable(getmetatable(''), {})\n"
          "package.loaders[2] = function() end\n"
          "package.preload.x = error\n"
          "qy.ImageLoader.loadImage = error\n"
          "setmetatable(package.loaded, {__index = function() return {} end})\n"
          "setmetatable(_G, {__index = function() return 'spy' end, __newindex = function() end})\n");
    ASSERT_TRUE(host().executeScriptFile(engine::Files::dataPath("package/meddler"), "main.lua"));
    // rawget passes by the __index that the game put on _G, which would answer 'spy' for any
    // missing name.
    EXPECT_EQ(eval("rawget(_G, 1)"), "x") << "the game ran";

    host().clearScriptFile();
    EXPECT_EQ(look(), before);
}

// However many timers and listeners a game held, the next game starts in an interpreter as small as the first one's,
// and a second after it ends the process holds no more than before it.
TEST_F(ScriptTest, TheNextGameStartsAsAFreshOne) {
    // A full collection comes before the count, so the figure, in kilobytes, holds what is in use
    // at the start and no garbage.
    write("package/fresh/src/main.lua", "collectgarbage() startedAt = collectgarbage('count')");
    // Plays the small game once and clears it again, so each figure is taken in a state left by a
    // clearing.
    const auto startedAt = [&] {
        EXPECT_TRUE(host().executeScriptFile(engine::Files::dataPath("package/fresh"), "main.lua"));
        const double kilobytes = std::stod(eval("startedAt"));
        host().clearScriptFile();
        return kilobytes;
    };
    const double fresh = startedAt();
    for (const auto* held : {"local node = engine.node()\nfor i = 1, 100000 do node:after(1e6, function() end) end",
                             "for i = 1, 50000 do engine.addEventListener('n' .. i, function() end) end"}) {
        write("package/holder/src/main.lua", held);
        // uordblks is the number of bytes that malloc has handed out and not got back.
        const auto taken = mallinfo2().uordblks;
        ASSERT_TRUE(host().executeScriptFile(engine::Files::dataPath("package/holder"), "main.lua"));
        host().clearScriptFile();
        stepASecond();
        // Allows 64 kilobytes of difference, far less than what 50000 listeners or 100000 timers
        // would leave behind.
        EXPECT_LT(startedAt(), fresh + 64) << held;
        // Both figures are unsigned. Subtracted as they are, a process that holds less than before
        // would give a huge number, so they become doubles first.
        EXPECT_LT(static_cast<double>(mallinfo2().uordblks) - static_cast<double>(taken), 1e6) << held;
    }
}

// A game that leaves holding many native objects leaves in a frame as short as one that held few: their charges are
// forgotten a share a frame, and the memory that they took goes back to the system on a thread of its own once they
// are all forgotten, within a second.
TEST_F(ScriptTest, WhatAGameHeldGoesBackAShareAFrameAndOffTheMainThread) {
    std::mutex mutex;
    std::vector<std::thread::id> givers;
    std::size_t forgottenWhenGiven = 0;
    luahelper::LuaEngine& scripts = host().getEngine();
    // The giver may be called on another thread, hence the lock. Besides the thread it notes how
    // many charges were left at that moment, which shows whether the memory went back before or
    // after the forgetting was done.
    engine::FreedMemory::setGiver([&] {
        const std::lock_guard lock(mutex);
        givers.push_back(std::this_thread::get_id());
        forgottenWhenGiven = scripts.chargesOfNativeObjects();
    });
    // Lets releases left from earlier finish, and the list is then emptied, so that what is
    // recorded later belongs to this game.
    stepASecond();
    givers.clear();
    const std::size_t before = scripts.chargesOfNativeObjects();
    write("package/holder/src/main.lua", "for i = 1, 50000 do engine.addEventListener('n' .. i, function() end) end");
    ASSERT_TRUE(host().executeScriptFile(engine::Files::dataPath("package/holder"), "main.lua"));
    const std::size_t held = scripts.chargesOfNativeObjects() - before;
    // At least one charge for each listener; with fewer, the shares measured below would prove
    // little.
    ASSERT_GE(held, 50000u);

    host().clearScriptFile();
    std::size_t last = scripts.chargesOfNativeObjects();
    // What the clearing itself forgot counts as a frame's share. With 10 charges before, 50000
    // held and 30010 left, that is 20000, which would already be over the limit of 12500.
    std::size_t mostInAFrame = before + held - last;
    int frames = 0;
    for (; frames < 60 && scripts.chargesOfNativeObjects() > before; ++frames) {
        stepAFrame();
        // Keeps the largest drop between two frames, so one long frame among many short ones is
        // still noticed.
        mostInAFrame = std::max(mostInAFrame, last - scripts.chargesOfNativeObjects());
        last = scripts.chargesOfNativeObjects();
    }
    EXPECT_EQ(scripts.chargesOfNativeObjects(), before) << "all forgotten within a second";
    EXPECT_LE(mostInAFrame, held / 4) << "a share a frame";
    EXPECT_GT(frames, 1);
    // One more frame, in which the memory can be given back after the last charge was forgotten.
    stepAFrame();
    // The giver refers to locals of this test, so it is taken away before they go out of scope.
    engine::FreedMemory::setGiver({});
    const std::lock_guard lock(mutex);
    // An ASSERT, because front on an empty list would be undefined.
    ASSERT_EQ(givers.size(), 1u) << "given back once, when all is forgotten";
    EXPECT_NE(givers.front(), std::this_thread::get_id()) << "off the main thread";
    EXPECT_EQ(forgottenWhenGiven, before);
}
