#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "App/Script/LuaHelper.h"
#include "Engine/Core/Log.h"
#include "Engine/Services/Files.h"

// Writes a file below the data folder and gives its full path.
inline std::string writeDataFile(const std::string& name, const std::string& bytes) {
    const std::string path = engine::Files::dataPath(name);
    EXPECT_TRUE(engine::Files::write(path, bytes)) << path;
    return path;
}

// The script host on its own, with files in the test's data folder and the log at hand. No frames run: each call
// into the scripts has a frame of its own.
class ScriptTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Log::setSink([this](std::string_view line) { log.emplace_back(line); });
        host().initialize();
        giveEachCallAFrame();
        holdTheClock();
    }
    void TearDown() override {
        host().getEngine().setFrames(nullptr);
        host().getEngine().setClock([] { return std::chrono::steady_clock::now(); });
    }
    // The time of a frame then never runs out: the instructions and the memory alone bound each call, and no load on
    // the machine changes what a test sees. A test of the time hands in a clock of its own.
    static void holdTheClock() {
        host().getEngine().setClock([held = std::chrono::steady_clock::now()] { return held; });
    }
    static void giveEachCallAFrame() {
        host().getEngine().setFrames([] { return newFrame(); });
    }
    // A frame that no call of this program has run in: the frames that a test holds and those given to each call come
    // from one count, far from the engine's own, so that no frame starts with what an earlier call spent.
    static std::uint64_t newFrame() {
        static std::uint64_t last = std::uint64_t{1} << 62;
        return ++last;
    }

    static luahelper::LuaHelper& host() { return *luahelper::LuaHelper::getInstance(); }
    static luahelper::GetLuaDataHelper& data() { return host().getLuaDataHelper(); }
    static lua_State* state() { return host().getEngine().state(); }

    static std::string write(const std::string& name, const std::string& bytes) { return writeDataFile(name, bytes); }
    // Lets scripts find files by names relative to the data folder.
    static void searchDataFolder() {
        auto searched = engine::Files::getSearchPaths();
        searched.insert(searched.begin(), engine::Files::dataPath());
        engine::Files::setSearchPaths(searched);
    }

    static bool run(const std::string& chunk) { return host().getEngine().runString(chunk); }
    // The value of a Lua expression, as tostring() writes it.
    static std::string eval(const std::string& expression) {
        if (!run("evaluated = tostring(" + expression + ")")) return "(failed)";
        return data().GetLuaVarString("", "evaluated");
    }

    bool logged(const std::string& text) const {
        return std::ranges::any_of(log, [&text](const std::string& line) { return line.find(text) != line.npos; });
    }

    std::vector<std::string> log;
};

// Lua that describes what a call gave: pcall's status and every value by its type, strings quoted.
inline constexpr auto kDescribeValues = R"(
function describe(...)
    local parts = {}
    for i = 1, select('#', ...) do
        local v = select(i, ...)
        parts[#parts + 1] = type(v) .. ':' .. (type(v) == 'string' and string.format('%q', v) or tostring(v))
    end
    return table.concat(parts, ' ')
end
)";

// Runs the chunk and gives the string that it returns, or its error.
inline std::string returnedText(lua_State* state, const std::string& chunk) {
    if (luaL_loadstring(state, chunk.c_str()) != 0 || lua_pcall(state, 0, 1, 0) != 0) {
        std::string error = lua_tostring(state, -1);
        lua_pop(state, 1);
        return "(does not run: " + error + ")";
    }
    std::string text = lua_isstring(state, -1) ? lua_tostring(state, -1) : "(no string)";
    lua_pop(state, 1);
    return text;
}

// The script host beside a plain interpreter of the stock libraries, both given the same functions of the test's first.
class BesidePlainInterpreter : public ScriptTest {
protected:
    explicit BesidePlainInterpreter(std::string functions) : m_functions(std::move(functions)) {}
    void SetUp() override {
        ScriptTest::SetUp();
        luaL_openlibs(plain);
        ASSERT_EQ(luaL_loadbuffer(plain, m_functions.data(), m_functions.size(), "=cases") || lua_pcall(plain, 0, 0, 0),
                  0);
        ASSERT_TRUE(host().getEngine().runString(m_functions, "=cases"));
    }
    void TearDown() override {
        lua_close(plain);
        ScriptTest::TearDown();
    }

    lua_State* plain = luaL_newstate();

private:
    std::string m_functions;
};
