#pragma once

#include <lua.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "App/Script/Xxtea.h"

namespace luahelper {

// The one interpreter of the process, in the form that downloaded code may see: no io, no debug, no native loaders,
// nothing of os that reaches files or the process, and no precompiled chunks. Scripts are found by the file search,
// so they come only from the running game's folders and the packaged resources. Main thread only.
class LuaEngine {
public:
    LuaEngine();
    ~LuaEngine();
    LuaEngine(const LuaEngine&) = delete;
    LuaEngine& operator=(const LuaEngine&) = delete;

    lua_State* state() const { return m_state.get(); }
    // Lets script functions held by native objects tell whether the interpreter still exists.
    std::weak_ptr<lua_State> life() const { return m_state; }

    void setSeal(ScriptSeal seal) { m_seal = std::move(seal); }
    // Also hears every script error, for the crash reports.
    void setErrorReport(std::function<void(const std::string& error)> report) { m_reportError = std::move(report); }

    // Folders below each search path where `require` also looks, after the search paths themselves.
    void addScriptFolder(const std::string& folder);
    const std::vector<std::string>& getScriptFolders() const { return m_scriptFolders; }
    void setScriptFolders(std::vector<std::string> folders) { m_scriptFolders = std::move(folders); }

    // The bytes of a script by its name, opened if sealed; an error text in `error` otherwise.
    std::optional<std::string> readScript(const std::string& name, std::string& error) const;
    // Pushes the loaded chunk and returns true, or pushes the error text and returns false.
    bool loadScript(const std::string& name);
    // Loads and runs the file; errors are logged.
    bool runFile(const std::string& name);
    bool runString(const std::string& chunk, const std::string& chunkName = "=chunk");

    // Keeps the function at that stack index for native code, under a number that is never used again.
    std::uint64_t holdFunction(int index);
    // Pushes the held function and returns true, or pushes nothing when it has been let go.
    bool pushHeldFunction(std::uint64_t id);
    void releaseFunction(std::uint64_t id);
    // Lets go of every function held since that number, so that native objects and the script values that they keep
    // no longer keep each other alive.
    void releaseFunctionsSince(std::uint64_t first);
    std::uint64_t nextHeldFunction() const { return m_nextHeld; }

    // Calls the function under its arguments in protected mode and logs a failure as "[LUA ERROR] ...". On failure
    // nothing is left on the stack.
    bool call(int arguments, int results);

    static LuaEngine& of(lua_State* state);

private:
    void openSafeLibraries();
    void fail(const std::string& error) const;

    std::shared_ptr<lua_State> m_state;
    ScriptSeal m_seal;
    std::vector<std::string> m_scriptFolders;
    std::function<void(const std::string&)> m_reportError;
    std::map<std::uint64_t, int> m_held;  // to references in the registry
    std::uint64_t m_nextHeld = 1;
};

}  // namespace luahelper
