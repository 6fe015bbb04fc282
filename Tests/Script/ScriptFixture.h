#pragma once

#include <gtest/gtest.h>

#include <string>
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

// The script host on its own, with files in the test's data folder and the log at hand.
class ScriptTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Log::setSink([this](std::string_view line) { log.emplace_back(line); });
        host().initialize();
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
