#pragma once

#include <lua.hpp>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "App/Script/RandomNumbers.h"
#include "App/Script/Watchdog.h"
#include "App/Script/Xxtea.h"

namespace luahelper {

// Why a call into the scripts was stopped. A game that has left is stopped as one past its limits is, so that none of
// its code runs after it, but that is no fault of the game's.
enum class ScriptStop { None, Memory, Time, Left };

// What the scripts may take. The memory is what the interpreter holds after a full collection, with the native objects
// that the scripts made; the instructions, and the time, are those of every call into the scripts within one frame
// together (the main script, messages, taps, timers, listeners, with every call that they make back into them).
struct ScriptLimits {
    std::size_t memoryBytes = std::size_t{64} << 20;
    std::uint64_t instructions = 50'000'000;
    std::chrono::milliseconds frameTime{2000};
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
    // Keeps the functions held from now on in a table of their own, which releaseFunctionsSince lets go of whole, so
    // that however many a game held, what held them goes with it. Gives the number of the first.
    std::uint64_t holdFunctionsApart();
    // Lets go of every function held since that number, so that native objects and the script values that they keep
    // no longer keep each other alive.
    void releaseFunctionsSince(std::uint64_t first);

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
    // What the interpreter holds, garbage included, and what the native objects of the scripts take.
    std::size_t memoryInUse() const { return m_memory.used; }
    // Lets go of the charges of the native objects that are gone.
    void forgetFreedObjects();
    // The same a share at a time: walks so many of the charges on from where the last share ended, and tells whether
    // the walk has come to the end, all that were gone when it began forgotten. A new walk begins at the start. The
    // records of what it forgets are kept, to be let go of all together and on any thread.
    bool forgetFreedObjectsInPart(std::size_t most);
    std::function<void()> forgottenToLetGo();
    void beginForgettingInParts() { m_isForgettingInParts = false; }
    std::size_t chargesOfNativeObjects() const { return m_nativeObjects.size(); }
    // Of the native objects that still exist.
    std::size_t nativeInUse() {
        forgetFreedObjects();
        return m_memory.native;
    }

    // The clock that bounds the time of a frame; tests hand in their own. The watchdog only has the clock looked at
    // once the steady clock says that the frame's time is up, so a clock held still lets no call run out of time.
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    void setClock(Clock clock) { m_clock = std::move(clock); }
    // Which frame runs: the calls of one share its limits. The engine's frames unless a host hands in its own.
    using Frames = std::function<std::uint64_t()>;
    void setFrames(Frames frames) { m_frames = std::move(frames); }

    // Counts a native object that the scripts made against their memory, at that size until it is freed or charged
    // anew.
    void chargeNative(const void* object, std::size_t bytes, std::weak_ptr<const void> life);
    // Charges a native object anew, as chargeNative does, before it grows to that size, which may be outside any call
    // (a text drawn on a picture). When the scripts have no room for it, they are stopped instead, and their game ends
    // as for a stop in a call; the object keeps its old charge and must not grow.
    bool mayGrowNative(const void* object, std::size_t bytes, std::weak_ptr<const void> life);
    // Counts native memory that a function holds for the scripts while it runs (a line that it prints) against their
    // memory, until it lets go of it. When the scripts have no room for it, they are stopped and nothing is held.
    // Nothing may raise an error while the memory is held, since the error would jump over letting it go.
    bool holdNative(std::size_t bytes);
    void letGoNative(std::size_t bytes) { m_memory.native -= bytes; }
    // Runs a step whose allocations are never refused, where an error would jump over the destructors of native
    // objects: the memory may pass its ceiling by what the step takes, and the stop comes at the next instruction.
    template <class Step>
    void withoutRefusal(Step step) {
        const bool refusable = std::exchange(m_memory.refusable, false);
        step();
        m_memory.refusable = refusable;
    }

    // Inline, as math.random and the functions that charge a game look for it at each call.
    static LuaEngine& of(lua_State* state) {
        void* memory = nullptr;
        lua_getallocf(state, &memory);
        return *static_cast<Memory*>(memory)->engine;
    }

    // What math.random draws from.
    RandomNumbers& randomNumbers() { return m_randomNumbers; }

    // Stops the running call, and every call into the scripts after it, at their next instruction.
    void stop(ScriptStop why);
    // Counts work that native functions do for the scripts as that many instructions of the running frame; false once
    // the call is stopped, when the function must raise the stop's text.
    bool spend(std::uint64_t instructions) {
        m_spent += instructions;
        return m_spent < m_nextCheck && !m_overdue.load(std::memory_order_relaxed) ? m_stop == ScriptStop::None
                                                                                   : spendPastCheck();
    }
    // Whether the memory has room for so many bytes more, after a full collection if need be; stops the scripts when
    // it has not.
    bool roomFor(std::size_t bytes);
    // Counts a copy of so many bytes that a native function is about to make, as spend does, and stops the call
    // before it when the copy would take the frame past its time; false once the call is stopped.
    bool mayCopy(std::size_t bytes);
    // The text of the error that unwinds a stopped call.
    static const char* stopText(ScriptStop why);
    // Raises the stop from a native function in the running thread, whose every instruction from then on raises it
    // again, so that a protected call in the script that catches it goes no further.
    static int raiseStop(lua_State* state);

    // Gives a thread that the scripts made the count of instructions, paying up front for what it may run before its
    // first count, so that no short thread escapes the budget.
    void startThread(lua_State* thread);
    // Resumes the thread with that many values from the top of the caller's stack, as coroutine.resume does, and
    // knows meanwhile which thread runs. Leaves the thread's results on the caller's stack and gives their number, or
    // leaves its error and gives -1.
    int resumeThread(lua_State* caller, lua_State* thread, int count);

private:
    // What the allocator counts. While a call runs, a full collection comes at the next instruction once the memory
    // passes `collectAt`, and the call is stopped when what survives it passes the limit; the allocator refuses only
    // to grow past the limit and a margin, which garbage that the next collection takes cannot fill. Outside a call
    // the host itself allocates, where a refusal would end the process.
    struct Memory {
        std::size_t used = 0;
        std::size_t native = 0;
        std::size_t limit = 0;
        std::size_t collectAt = 0;
        bool enforced = false;
        bool refusable = true;
        bool collectDue = false;
        std::size_t unpaidBytes = 0;
        LuaEngine* engine = nullptr;
        std::size_t charged() const { return used + native; }
    };
    struct NativeObject {
        std::weak_ptr<const void> life;
        std::size_t bytes = 0;
    };
    static void* allocate(void* memory, void* block, std::size_t oldSize, std::size_t newSize);
    static void countInstructions(lua_State* state, lua_Debug* debug);
    // What the memory may reach before an allocation is refused.
    std::size_t ceiling() const;
    // Whether growing by so many bytes would pass it, once the native objects that are gone are forgotten.
    bool wouldPassCeiling(std::size_t bytes);
    void chargeAllocation(std::size_t bytes);
    // Has the running thread take its count at its next instruction, where a collection or a stop comes.
    void countAtNextInstruction();
    void collectSoon();
    void collectInFull(lua_State* state);
    // Stops a call past the instructions or the time of its frame.
    bool spendPastCheck();
    void checkClock();
    std::chrono::steady_clock::duration frameTimeUsed() const;
    // Once the watchdog has said that the time is up: stops the call when the clock says so too.
    void confirmOverdue();
    // Which thread of the scripts runs now, as the watchdog sees it too. It runs twice at each resumption of a thread,
    // so it is inline, and its side of the barrier is the light one.
    void setRunning(lua_State* thread) {
        m_running = thread;
        m_watchedThread.store(thread, std::memory_order_relaxed);
        // The thread that ran until now may be freed once it is left: the watchdog is done with it first.
        m_switchBarrier.passOften();
        while (m_poking.load(std::memory_order_acquire)) {
        }
        if (thread && m_overdue.load(std::memory_order_relaxed))
            lua_sethook(thread, countInstructions, LUA_MASKCOUNT, 1);
    }
    // On the watchdog's thread, once the frame's time is up while a call runs: the running thread takes its count at
    // its next instruction, where the call is stopped.
    void timeIsUp(std::uint64_t arming);
    void armWatchdog();
    void disarmWatchdog();

    // Pops what was pushed for a call and logs the refusal, while the scripts are stopped.
    bool refuseStopped(int pushed);
    // What runs in the scripts between the two counts against the limits of the frame.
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
    static constexpr std::uint64_t kNever = UINT64_MAX;
    std::uint64_t m_nextCheck = kNever;  // of the instructions spent, where the limit or the clock is looked at
    Clock m_clock = [] { return std::chrono::steady_clock::now(); };
    std::chrono::steady_clock::time_point m_callStarted;
    Frames m_frames;
    std::uint64_t m_budgetFrame = 0;                    // whose limits m_spent and m_timeSpent count against
    std::chrono::steady_clock::duration m_timeSpent{};  // by the calls of that frame that have returned
    lua_State* m_running = nullptr;                     // the thread of the scripts that runs now, while a call runs
    // What the watchdog shares: the running thread, the arming of the running call (0 between calls), whether it is
    // setting the thread's count now, and whether the frame's time is up.
    std::atomic<lua_State*> m_watchedThread{nullptr};
    std::atomic<std::uint64_t> m_watchedArming{0};
    std::atomic<bool> m_poking{false};
    std::atomic<bool> m_overdue{false};
    SwitchBarrier m_switchBarrier;
    std::uint64_t m_lastArming = 0;
    using Charges = std::unordered_map<const void*, NativeObject>;
    Charges m_nativeObjects;
    std::size_t m_nativeObjectsKept = 0;  // after the last look for freed ones
    // Where the walk in parts has come to, and among how many buckets it began.
    bool m_isForgettingInParts = false;
    Charges::iterator m_forgettingAt;
    std::size_t m_forgettingAmong = 0;
    std::vector<Charges::node_type> m_forgotten;
    ScriptStop m_stop = ScriptStop::None;
    std::function<void(ScriptStop)> m_reportStop;
    std::shared_ptr<lua_State> m_state;
    ScriptSeal m_seal;
    std::vector<std::string> m_scriptFolders;
    std::function<void(const std::string&)> m_reportError;
    // The tables of held functions, each in the registry, by the number of the first function that it holds.
    struct HeldTable {
        std::uint64_t first = 0;
        int reference = LUA_NOREF;
    };
    std::vector<HeldTable> m_heldTables;
    std::map<std::uint64_t, int> m_held;  // to places in the table of each
    std::uint64_t m_nextHeld = 1;
    void pushTableOfHeld(std::uint64_t id);
    // The barrier is made lopsided on the watchdog's thread, which the first call starts, and not while the client
    // launches.
    std::unique_ptr<Watchdog> m_watchdog = std::make_unique<Watchdog>(
        [this](std::uint64_t arming) { timeIsUp(arming); }, [this] { m_switchBarrier.makeLopsided(); });
    RandomNumbers m_randomNumbers;
};

}  // namespace luahelper
