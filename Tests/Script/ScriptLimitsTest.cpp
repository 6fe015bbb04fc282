#include <malloc.h>

#include <chrono>
#include <cstdlib>
#include <vector>

#include "Tests/Script/ScriptFixture.h"

namespace {

constexpr auto kTooLong = "ran past their time in one frame";
constexpr auto kTooBig = "they need more memory than they may have";

luahelper::LuaEngine& engineOf() {
    return luahelper::LuaHelper::getInstance()->getEngine();
}

// A clock that only the scripts move, by passTime(milliseconds).
std::chrono::steady_clock::time_point heldClock;

int passTime(lua_State* state) {
    heldClock += std::chrono::milliseconds(luaL_checkinteger(state, 1));
    return 0;
}

// Leaves the interpreter as the next test expects it, whatever this one left behind.
class ScriptLimitsTest : public ScriptTest {
protected:
    void TearDown() override {
        holdTheClock();
        giveEachCallAFrame();
        engineOf().resume();
        run("message, kept = nil, nil");
        lua_gc(state(), LUA_GCCOLLECT, 0);
        ScriptTest::TearDown();
    }
};

}  // namespace

// Each game keeps its live data under the limit and leaves garbage that, collected late, would pass it: every message
// runs to its end.
TEST_F(ScriptLimitsTest, GarbageIsNoReasonToStopAGame) {
    struct Case {
        const char* name;
        const char* setUp;
        const char* message;
    };
    const Case cases[] = {
        {"250,000 small tables a message, dropped", "",
         "function message() local t = {} for i = 1, 250000 do t[i] = {i, i} end end"},
        {"a sort of 100,000 numbers a message", "",
         "function message() local t = {} for i = 1, 1e5 do t[i] = (i * 7919) % 100003 end table.sort(t) end"},
        {"34 MB held in texts while timers churn",
         "kept = {} for i = 1, 34000 do kept[i] = string.rep(i .. ',', 1000 / (#tostring(i) + 1)) end",
         "function message() for i = 1, 200000 do local t = {i} end end"},
        {"30 MB of small tables held while timers churn", "kept = {} for i = 1, 300000 do kept[i] = {i, i} end",
         "function message() for i = 1, 200000 do local t = {i} end end"},
    };
    for (const auto& [name, setUp, message] : cases) {
        log.clear();
        ASSERT_TRUE(run(setUp)) << name;
        ASSERT_TRUE(run(message)) << name;
        int answered = 0;
        while (answered < 20 && run("message()")) ++answered;
        EXPECT_EQ(answered, 20) << name;
        EXPECT_FALSE(logged(kTooBig)) << name;
        engineOf().resume();
        EXPECT_TRUE(run("message, kept = nil, nil")) << name;
        lua_gc(state(), LUA_GCCOLLECT, 0);
    }
}

// What survives a collection past the limit still stops the game, even where no instruction comes after it.
TEST_F(ScriptLimitsTest, LiveDataPastTheLimitStopsTheCall) {
    for (const char* chunk : {
             "kept = {} for i = 1, 70 do kept[i] = string.rep('x', 2^20 - 32) .. i end",
             "kept = {} for i = 1, 1e6 do kept[i] = {i, i, i} end",
         }) {
        log.clear();
        EXPECT_FALSE(run(chunk)) << chunk;
        EXPECT_TRUE(logged(kTooBig)) << chunk;
        EXPECT_LE(engineOf().memoryInUse(), engineOf().limits().memoryBytes * 5 / 4) << chunk;
        engineOf().resume();
        run("kept = nil");
    }
}

// The line that print makes is held against the memory while it is written.
TEST_F(ScriptLimitsTest, APrintedLineCountsAgainstTheMemory) {
    EXPECT_TRUE(run("local s = string.rep('x', 2^24) print(s, s)"));
    EXPECT_FALSE(run("local s = string.rep('x', 2^24) print(s, s, s, s, s, s)"));
    EXPECT_TRUE(logged(kTooBig));
    EXPECT_EQ(engineOf().nativeInUse(), 0U);
    engineOf().resume();
    log.clear();
    EXPECT_TRUE(
        run("print(1, 'a', nil, true, setmetatable({}, {__tostring = function() error('x') end}), "
            "setmetatable({}, {__tostring = function() return 5 end}))"));
    EXPECT_TRUE(logged("1\ta\tnil\ttrue\t?\t5"));
}

// After a refusal of memory that a protected call or a thread caught, the script goes not one instruction further.
TEST_F(ScriptLimitsTest, AMemoryRefusalEndsTheScriptWhereItIsCaught) {
    ASSERT_TRUE(run("function grow() local t = {} for i = 1, 1e9 do t[i] = {i} end end"));
    for (const char* caught : {
             "pcall(grow)",
             "xpcall(grow, function(why) return why end)",
             "coroutine.resume(coroutine.create(grow))",
             "coroutine.wrap(function() pcall(grow) end)()",
             "pcall(coroutine.wrap(grow))",
         }) {
        log.clear();
        EXPECT_FALSE(run(std::string(caught) + " for i = 1, 300 do counted = (counted or 0) + 1 end")) << caught;
        EXPECT_TRUE(logged(kTooBig)) << caught;
        engineOf().resume();
        lua_gc(state(), LUA_GCCOLLECT, 0);
        EXPECT_EQ(eval("counted"), "nil") << caught;
    }
}

// A thread that ends before its first count is charged all the same.
TEST_F(ScriptLimitsTest, ShortThreadsCountAgainstTheCall) {
    for (const char* chunk : {
             "for i = 1, 3e5 do coroutine.wrap(function() for j = 1, 300 do end end)() end",
             "for i = 1, 3e5 do coroutine.resume(coroutine.create(function() for j = 1, 300 do end end)) end",
         }) {
        log.clear();
        EXPECT_FALSE(run(chunk)) << chunk;
        EXPECT_TRUE(logged(kTooLong)) << chunk;
    }
    // A thread that lives long is charged what it runs, not what its resumptions cost.
    EXPECT_TRUE(
        run("local next = coroutine.wrap(function() local n = 0 while true do n = n + 1 coroutine.yield(n) end end)\n"
            "for i = 1, 2e6 do next() end"));
}

// The threads that the scripts make answer as in plain Lua.
TEST_F(ScriptLimitsTest, ThreadsAnswerAsInPlainLua) {
    struct Case {
        const char* expression;
        const char* value;
    };
    const Case cases[] = {
        {"select('#', coroutine.resume(coroutine.create(function(...) return ... end), 1, nil, 3))", "4"},
        {"select(2, coroutine.resume(coroutine.create(function() error('x') end)))", "chunk:1: x"},
        {"(function() local co = coroutine.create(function() end) coroutine.resume(co) "
         "return select(2, coroutine.resume(co)) end)()",
         "cannot resume dead coroutine"},
        {"select(2, coroutine.resume(coroutine.create(function() "
         "return select(2, coroutine.resume(coroutine.running())) end)))",
         "cannot resume running coroutine"},
        {"select(2, pcall(coroutine.wrap(function() error('y') end)))", "chunk:1: y"},
        {"(function() local ok, e = pcall(function() coroutine.wrap(function() error('z') end)() end) return e end)()",
         "chunk:1: chunk:1: z"},
        {"select(2, pcall(coroutine.resume, 1))", "bad argument #1 to '?' (coroutine expected)"},
        {"select(2, pcall(coroutine.create, print))", "bad argument #1 to '?' (Lua function expected)"},
        {"select(2, pcall(coroutine.wrap, 1))", "bad argument #1 to '?' (Lua function expected)"},
        {"select(3, coroutine.resume(coroutine.create(function() return pcall(coroutine.yield) end)))",
         "attempt to yield across metamethod/C-call boundary"},
        {"(function() local co co = coroutine.create(function() return coroutine.status(co), "
         "coroutine.running() == co end) local _, s, same = coroutine.resume(co) "
         "return s .. ',' .. tostring(same) .. ',' .. coroutine.status(co) end)()",
         "running,true,dead"},
        {"(function() local gen = coroutine.wrap(function(a) local b = coroutine.yield(a + 1) return b * 2 end) "
         "return gen(1) .. ',' .. gen(5) end)()",
         "2,10"},
        {"select(2, pcall(pcall))", "bad argument #1 to '?' (value expected)"},
        {"select('#', pcall(error))", "2"},
        {"select(3, pcall(pcall, error, 'e'))", "e"},
        // Threads resumed inside threads count as nested calls of C: deep enough, the resumption fails.
        {"(function() local function nest(n) if n == 0 then return 'bottom' end "
         "local ok, v = coroutine.resume(coroutine.create(nest), n - 1) if not ok then error(v, 0) end return v end "
         "return select(2, pcall(nest, 150)) .. ',' .. select(2, pcall(nest, 11000)) end)()",
         "bottom,C stack overflow"},
        {"(function() local function nest(n) if n == 0 then return 'bottom' end "
         "return coroutine.wrap(nest)(n - 1) end "
         "return select(2, pcall(nest, 150)) .. ',' .. select(2, pcall(nest, 11000)):match('C stack overflow$') "
         "end)()",
         "bottom,C stack overflow"},
    };
    for (const auto& [expression, value] : cases) EXPECT_EQ(eval(expression), value) << expression;
}

// Few instructions that allocate a great deal, all of it garbage at once, are charged for what they allocate.
TEST_F(ScriptLimitsTest, AllocatingCountsAgainstTheCall) {
    EXPECT_FALSE(run("local text = string.rep('x', 3000) for i = 1, 1e6 do local copy = text .. i end"));
    EXPECT_TRUE(logged(kTooLong));
    EXPECT_TRUE(run("local text = string.rep('x', 3000) for i = 1, 1e4 do local copy = text .. i end"));
}

// However little a call is charged, it ends once it has run past its time.
TEST_F(ScriptLimitsTest, ACallIsStoppedPastItsTime) {
    auto now = std::chrono::steady_clock::now();
    engineOf().setClock([&now] { return now += std::chrono::milliseconds(10); });
    EXPECT_TRUE(run("for i = 1, 1e6 do end")) << "a few looks at the clock";
    EXPECT_FALSE(run("for i = 1, 3e7 do end"));
    EXPECT_TRUE(logged(kTooLong));
}

// The calls of one frame share its limits, however each of them keeps within them; the next frame has them afresh.
TEST_F(ScriptLimitsTest, TheCallsOfAFrameShareItsLimits) {
    std::uint64_t frame = newFrame();
    engineOf().setFrames([&frame] { return frame; });
    // About 20 million instructions each.
    EXPECT_TRUE(run("for i = 1, 2e7 do end"));
    EXPECT_TRUE(run("for i = 1, 2e7 do end"));
    EXPECT_FALSE(run("for i = 1, 2e7 do end"));
    EXPECT_TRUE(logged(kTooLong));
    engineOf().resume();
    frame = newFrame();
    EXPECT_TRUE(run("for i = 1, 2e7 do end")) << "a frame of its own";

    // 10 ms at each look at the clock, two looks or more a call.
    auto now = std::chrono::steady_clock::now();
    engineOf().setClock([&now] { return now += std::chrono::milliseconds(10); });
    frame = newFrame();
    int answered = 0;
    while (answered < 1000 && run("for i = 1, 1e4 do end")) ++answered;
    EXPECT_LT(answered, 150);
    EXPECT_TRUE(logged(kTooLong));
}

// Once the frame's time is up, the call stops at its next instruction, however long each of its instructions takes:
// comparing or joining long texts and walking an emptied table are each one instruction, and no count comes for a
// thousand of them. A call that begins in a frame whose time is up runs not one.
TEST_F(ScriptLimitsTest, AFrameWhoseTimeIsUpStopsAtTheNextInstruction) {
    ASSERT_TRUE(
        run("long = string.rep('x', 2^23)\n"
            "longer = string.rep('x', 2^23 - 1) .. 'y'\n"
            "joined = string.rep('x', 2^22)\n"
            "local whole = joined .. joined\n"
            "emptied = {} for i = 1, 2^18 do emptied[-i] = i end for i = 1, 2^18 do emptied[-i] = nil end"));
    std::uint64_t frame = 0;
    engineOf().setFrames([&frame] { return frame; });
    for (const char* heavy : {"long < longer", "joined .. joined", "next(emptied)"}) {
        frame = newFrame();
        auto now = std::chrono::steady_clock::now();
        engineOf().setClock([&now] { return now += std::chrono::milliseconds(1500); });
        EXPECT_TRUE(run("return 1")) << "takes the frame's time";
        log.clear();
        EXPECT_FALSE(run(std::string("done = 0 while true do done = done + 1 local _ = ") + heavy + " end")) << heavy;
        EXPECT_TRUE(logged(kTooLong)) << heavy;
        engineOf().resume();
        holdTheClock();
        frame = newFrame();
        EXPECT_EQ(eval("done"), "nil") << heavy;
    }
    run("long, longer, joined, emptied, done = nil");
}

// A join whose copy would take the frame past its time is stopped before the copy is made; at the start of a frame the
// same join is made whole, however long a text the memory holds twice over.
TEST_F(ScriptLimitsTest, AJoinIsStoppedBeforeACopyThatWouldTakeTheFramePastItsTime) {
    ASSERT_TRUE(run("kept = {} for i = 1, 2.5e5 do kept[i] = string.rep('x', 100) end"));
    lua_register(state(), "passTime", passTime);
    heldClock = std::chrono::steady_clock::now();
    engineOf().setClock([] { return heldClock; });
    EXPECT_TRUE(run("message = #table.concat(kept)"));
    EXPECT_EQ(eval("message"), "25000000") << "as much as the memory holds twice over";
    EXPECT_FALSE(run("message = nil passTime(1980) message = #table.concat(kept)"));
    EXPECT_TRUE(logged(kTooLong));
    EXPECT_EQ(eval("message"), "nil");
    run("passTime = nil");
}

// What the process takes for a game's data, with the allocator's own share, and for its listeners and timers, those of
// names of their own and those of one name, counts against the game's memory. What the allocator holds is looked at
// the same way whatever ran before in this process: blocks given pages of their own count, and its cache of freed small
// blocks stands full at both looks, so that none that waits there counts as used. The host's own records of the game
// that runs, its folders and its file, are the client's.
TEST_F(ScriptLimitsTest, WhatAGameHoldsIsChargedWhatTheProcessTakesForIt) {
    constexpr std::size_t kHostsOwnRecords = 4096;
    const auto takenNow = [] {
        std::vector<void*> freed;
        freed.reserve(64 * 64);
        for (std::size_t size = 24; size <= 1032; size += 16) {
            for (int i = 0; i < 64; ++i) freed.push_back(std::malloc(size));
        }
        for (void* block : freed) std::free(block);
        const auto allocator = mallinfo2();
        return allocator.uordblks + allocator.hblkhd;
    };
    for (const char* held : {"kept = {} for i = 1, 2e4 do kept[i] = {i} end",
                             "for i = 1, 2e4 do engine.addEventListener('n' .. i, heard) end",
                             "for i = 1, 2e4 do engine.addEventListener('one', heard) end",
                             "kept = engine.node() for i = 1, 2e4 do kept:after(1e6, heard) end"}) {
        write("package/holder/src/main.lua", std::string("heard = function() end\n") + held);
        lua_gc(state(), LUA_GCCOLLECT, 0);
        const auto taken = takenNow();
        const std::size_t charged = engineOf().memoryInUse() + engineOf().nativeInUse();
        ASSERT_TRUE(host().executeScriptFile(engine::Files::dataPath("package/holder"), "main.lua"));
        lua_gc(state(), LUA_GCCOLLECT, 0);
        const auto grown = static_cast<double>(takenNow() - taken);
        if (grown == 0) GTEST_SKIP() << "the allocator does not tell what it holds";
        EXPECT_LE(grown,
                  static_cast<double>(engineOf().memoryInUse() + engineOf().nativeInUse() - charged + kHostsOwnRecords))
            << held;
        host().clearScriptFile();
    }
}
