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

// Why a call into the scripts was stopped.
enum class ScriptStop { None, Memory, Time };

// What the scripts may take. The memory is all that the interpreter holds; the instructions are those of one call from
// the game into the scripts, with every call that it makes back into them.
struct ScriptLimits {
    std::size_t memoryBytes = std::size_t{64} << 20;
    std::uint64_t instructions = 50'000'000;
};

// The one interpreter of the process, in the form that downloaded code may see: no io, no debug, no native loaders,
// nothing of os that reaches files or the process, no precompiled chunks, nothing that changes the collector or the
// environments of the client, and no more memory and time than its limits. Scripts are found by the file search, so
// they come only from the running game's folders and the packaged resources. Main thread only.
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
    // nothing is left on the stack. A call that goes past a limit fails, and so does every call after it until
    // `resume`.
    bool call(int arguments, int results);

    // Hears, once the outermost call has returned, that the scripts went past a limit.
    void setStopReport(std::function<void(ScriptStop why)> report) { m_reportStop = std::move(report); }
    ScriptStop stopped() const { return m_stop; }
    // Lets the scripts be called again, once what was stopped is gone.
    void resume() { m_stop = ScriptStop::None; }
    const ScriptLimits& limits() const { return m_limits; }
    std::size_t memoryInUse() const { return m_memory.used; }

    static LuaEngine& of(lua_State* state);

    // Stops the running call, and every call into the scripts after it, at their next instruction.
    void stop(ScriptStop why);
    // Counts work that native functions do for the scripts as that many instructions of the running call; false once
    // the call is stopped, when the function must raise the stop's text.
    bool spend(std::uint64_t instructions);
    // The text of the error that unwinds a stopped call.
    static const char* stopText(ScriptStop why);
    // Raises the stop from a native function in the running thread, whose every instruction from then on raises it
    // again, so that a protected call in the script that catches it goes no further.
    static int raiseStop(lua_State* state);

private:
    // The interpreter's allocator, which refuses to grow past the limit while a call runs. Outside a call the host
    // itself allocates, where a refusal would end the process.
    struct Memory {
        std::size_t used = 0;
        std::size_t limit = 0;
        bool enforced = false;
        LuaEngine* engine = nullptr;
    };
    static void* allocate(void* memory, void* block, std::size_t oldSize, std::size_t newSize);
    static void countInstructions(lua_State* state, lua_Debug* debug);

    // Pops what was pushed for a call and logs the refusal, while the scripts are stopped.
    bool refuseStopped(int pushed);
    // What runs in the scripts between the two counts against the limits of the outermost call.
    void enterCall();
    void leaveCall();
    // Logs and pops the error of a call that failed; a stopped call fails too, and is reported once the outermost call
    // has returned.
    bool finish(int status, int results);

    void openSafeLibraries();
    void fail(const std::string& error) const;

    ScriptLimits m_limits;
    Memory m_memory;
    int m_depth = 0;  // of the calls into the scripts now running
    std::uint64_t m_spent = 0;
    ScriptStop m_stop = ScriptStop::None;
    std::function<void(ScriptStop)> m_reportStop;
    std::shared_ptr<lua_State> m_state;
    ScriptSeal m_seal;
    std::vector<std::string> m_scriptFolders;
    std::function<void(const std::string&)> m_reportError;
    std::map<std::uint64_t, int> m_held;  // to references in the registry
    std::uint64_t m_nextHeld = 1;
};

}  // namespace luahelper
