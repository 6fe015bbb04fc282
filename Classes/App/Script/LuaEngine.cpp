#include "App/Script/LuaEngine.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ranges>
#include <string_view>

#include <unistd.h>

#include "App/Script/ChargedFunctions.h"
#include "App/Script/Patterns.h"
#include "App/Script/RandomNumbers.h"
#include "App/Script/Sorting.h"
#include "Engine/Core/Frame.h"
#include "Engine/Core/Log.h"
#include "Engine/Services/Files.h"

namespace luahelper {
namespace {

constexpr auto kPrecompiledRefused = "precompiled chunks are refused";
// How often the instructions are counted; a stopped call is unwound at every instruction.
constexpr int kCountInterval = 1000;
// The threads that the scripts make are counted more often, since what a thread runs after its last count is never
// counted: each pays this much up front instead.
constexpr int kThreadCountInterval = 500;
// What a stopped call may still allocate while its error unwinds it.
constexpr std::size_t kUnwindingBytes = std::size_t{4} << 20;
// Allocating costs as much as an instruction per so many bytes.
constexpr std::size_t kBytesPerInstruction = 32;
// How many instructions go by between two looks at the clock.
constexpr std::uint64_t kClockCheckInterval = 1 << 17;
// What the allocator takes for a block of so many bytes: its own header beside them, and the rounding to its alignment,
// with the least that it takes for any block. Many of the interpreter's blocks are small, so this is much of the
// memory that the scripts take.
constexpr std::size_t kBlockHeader = sizeof(std::size_t);
constexpr std::size_t kBlockAlignment = 2 * sizeof(std::size_t);
constexpr std::size_t kSmallestBlock = 4 * sizeof(std::size_t);

// A block this large may be given pages of its own, whichever way the allocator's threshold for that stands: whole
// pages, the block and its header.
constexpr std::size_t kLeastMappedBlock = std::size_t{128} << 10;

std::size_t pageBytes() {
    static const auto bytes = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return bytes;
}

inline std::size_t takenForBlock(std::size_t bytes) {
    const std::size_t taken =
        std::max(kSmallestBlock, (bytes + kBlockHeader + kBlockAlignment - 1) & ~(kBlockAlignment - 1));
    if (bytes < kLeastMappedBlock) [[likely]]
        return taken;
    const std::size_t page = pageBytes();
    return (taken + kBlockHeader + page - 1) / page * page;
}

// A copy whose time is worth a look at the clock before it is made, and how long it takes at the most for each of its
// bytes, into memory not yet touched.
constexpr std::size_t kLargeCopy = std::size_t{1} << 20;
constexpr std::chrono::nanoseconds kCopyTimePerByte{1};
// What a script function that native code holds takes besides the function: the entry, its handle and the callback
// of the timer, button or listener around it, as measured for a timer, which takes the most of them.
constexpr std::size_t kHeldFunctionBytes = 384;
// Native work that a single call does, in instructions, charged before it is done: bytes of text compiled or written
// to the log, and bytes of the memory that a collection walks.
constexpr std::size_t kCompiledBytesPerInstruction = 8;
constexpr std::size_t kPrintedBytesPerInstruction = 8;
constexpr std::size_t kCollectedBytesPerInstruction = 32;
// The compiler reads a text in pieces of this size, each charged as it is read.
constexpr std::size_t kCompiledPiece = 1024;

bool isPrecompiled(std::string_view bytes) {
    return !bytes.empty() && bytes.front() == LUA_SIGNATURE[0];
}

// A relative name that stays inside whatever folder it is looked up in.
bool isSafeScriptName(std::string_view name) {
    if (name.empty() || name.starts_with('/') || name.find_first_of(std::string_view("\\\0", 2)) != name.npos) {
        return false;
    }
    for (const auto part : std::views::split(name, '/')) {
        const std::string_view piece(part.begin(), part.end());
        if (piece.empty() || piece == "..") return false;
    }
    return true;
}

std::string errorText(lua_State* state, int index) {
    const char* text = lua_tostring(state, index);
    return text ? text : "(error object is not a string)";
}

// Gives the compiler a text a piece at a time and charges each piece before it is read, so that a long text, or one
// whose every string is slow to make, stops part way once the frame's budget is spent.
struct CompiledText {
    std::string_view left;
    LuaEngine& engine;
};

const char* nextPiece(lua_State* state, void* data, std::size_t* size) {
    auto& text = *static_cast<CompiledText*>(data);
    *size = std::min(text.left.size(), kCompiledPiece);
    if (*size == 0) return nullptr;
    // The compiler runs protected: the stop fails the compilation, and the next instruction raises it again.
    if (!text.engine.spend(*size / kCompiledBytesPerInstruction + 1)) LuaEngine::raiseStop(state);
    const char* piece = text.left.data();
    text.left.remove_prefix(*size);
    return piece;
}

int compile(lua_State* state, std::string_view text, const char* chunkName) {
    CompiledText pieces{text, LuaEngine::of(state)};
    return lua_load(state, nextPiece, &pieces, chunkName);
}

// Each value is turned into its text in its place first, so that the line is made only once its length is known and
// counted against the scripts' memory.
int safePrint(lua_State* state) {
    const int count = lua_gettop(state);
    lua_getglobal(state, "tostring");
    std::size_t length = count > 1 ? count - 1 : 0;
    for (int i = 1; i <= count; ++i) {
        lua_pushvalue(state, -1);
        lua_pushvalue(state, i);
        // Protected, since a failing __tostring must not end the line.
        if (lua_pcall(state, 1, 1, 0) != 0) {
            lua_pop(state, 1);
            lua_pushliteral(state, "?");
        } else if (!lua_isstring(state, -1)) {
            lua_pop(state, 1);
            lua_pushliteral(state, "(error object is not a string)");
        }
        lua_tostring(state, -1);
        lua_replace(state, i);
        length += lua_objlen(state, i);
    }
    LuaEngine& scripts = LuaEngine::of(state);
    if (!scripts.holdNative(length)) return LuaEngine::raiseStop(state);
    if (!scripts.spend(length / kPrintedBytesPerInstruction)) {
        scripts.letGoNative(length);
        return LuaEngine::raiseStop(state);
    }
    {
        std::string line;
        line.reserve(length);
        for (int i = 1; i <= count; ++i) {
            if (i > 1) line += '\t';
            std::size_t size = 0;
            const char* text = lua_tolstring(state, i, &size);
            line.append(text, size);
        }
        engine::Log::write(line);
    }
    scripts.letGoNative(length);
    return 0;
}

// The chunk and nothing else, or nil and the error text.
int pushLoaded(lua_State* state, bool loaded) {
    if (loaded) return 1;
    lua_pushnil(state);
    lua_insert(state, -2);
    return 2;
}

int loadText(lua_State* state, std::string_view text, const char* chunkName) {
    if (isPrecompiled(text)) {
        lua_pushnil(state);
        lua_pushstring(state, kPrecompiledRefused);
        return 2;
    }
    return pushLoaded(state, compile(state, text, chunkName) == 0);
}

int safeLoadString(lua_State* state) {
    std::size_t size = 0;
    const char* text = luaL_checklstring(state, 1, &size);
    return loadText(state, {text, size}, luaL_optstring(state, 2, text));
}

// What load has read of its reader's text, and what the compiler has still to take of the reader's latest piece.
struct ReadPieces {
    std::size_t bytes = 0;
    bool first = true;
    std::string_view left;
};

// The reader's next piece, kept in load's reserved slot; false at the end of the text.
bool takeReadersPiece(lua_State* state, ReadPieces& read) {
    luaL_checkstack(state, 2, "too many nested functions");
    lua_pushvalue(state, 1);
    lua_call(state, 0, 1);
    if (lua_isnil(state, -1)) {
        lua_pop(state, 1);
        return false;
    }
    if (!lua_isstring(state, -1)) luaL_error(state, "reader function must return a string");
    lua_replace(state, 3);
    std::size_t size = 0;
    const char* piece = lua_tolstring(state, 3, &size);
    LuaEngine& engine = LuaEngine::of(state);
    if (std::exchange(read.first, false) && isPrecompiled({piece, size})) {
        lua_pushstring(state, kPrecompiledRefused);
        lua_error(state);
    }
    if (size > engine.limits().memoryBytes - read.bytes) {
        engine.stop(ScriptStop::Memory);
        lua_pushstring(state, LuaEngine::stopText(ScriptStop::Memory));
        lua_error(state);
    }
    read.bytes += size;
    read.left = {piece, size};
    return size > 0;
}

// Calls the reader for each piece as the compiler asks for it, as plain Lua does, so that a syntax error ends the
// reading; the piece stays in load's reserved slot while it is read. A precompiled chunk is refused at its first
// byte, and more text than the scripts' memory stops the call. The compiler takes a long piece a part at a time, each
// part charged before it is read, as a text given whole is.
const char* readPiece(lua_State* state, void* data, std::size_t* size) {
    auto& read = *static_cast<ReadPieces*>(data);
    if (read.left.empty()) {
        if (!takeReadersPiece(state, read)) {
            *size = 0;
            return nullptr;
        }
    }
    *size = std::min(read.left.size(), kCompiledPiece);
    if (!LuaEngine::of(state).spend(*size / kCompiledBytesPerInstruction + 1)) LuaEngine::raiseStop(state);
    const char* part = read.left.data();
    read.left.remove_prefix(*size);
    return part;
}

// A failing reader gives nil and its error, as a failing compilation does.
int safeLoad(lua_State* state) {
    const char* chunkName = luaL_optstring(state, 2, "=(load)");
    luaL_checktype(state, 1, LUA_TFUNCTION);
    lua_settop(state, 3);
    ReadPieces read;
    return pushLoaded(state, lua_load(state, readPiece, &read, chunkName) == 0);
}

int safeLoadFile(lua_State* state) {
    return pushLoaded(state, LuaEngine::of(state).loadScript(luaL_checkstring(state, 1)));
}

int safeDoFile(lua_State* state) {
    const char* name = luaL_checkstring(state, 1);
    if (!LuaEngine::of(state).loadScript(name)) return lua_error(state);
    lua_call(state, 0, LUA_MULTRET);
    return lua_gettop(state) - 1;
}

// Finds and loads a module's file, leaving the chunk or the error on the stack; 0 when there is no such file, with
// what was tried on the stack instead.
enum class Found { None, Loaded, Failed };

Found findModule(lua_State* state, const char* name) {
    std::string path = name;
    std::ranges::replace(path, '.', '/');
    path += ".lua";
    LuaEngine& engine = LuaEngine::of(state);

    std::vector<std::string> candidates{path};
    for (const auto& folder : engine.getScriptFolders()) candidates.push_back(folder + "/" + path);
    std::string tried;
    for (const auto& candidate : candidates) {
        if (isSafeScriptName(candidate) && engine::Files::exists(candidate)) {
            return engine.loadScript(candidate) ? Found::Loaded : Found::Failed;
        }
        tried += "\n\tno file '" + candidate + "'";
    }
    lua_pushstring(state, tried.c_str());
    return Found::None;
}

// The searcher of `require`: "a.b" is "a/b.lua" in the search paths, then in the script folders below them. It raises
// its error only once the texts of the search are gone.
int searchModule(lua_State* state) {
    const char* name = luaL_checkstring(state, 1);
    if (findModule(state, name) != Found::Failed) return 1;
    return luaL_error(state, "error loading module '%s':\n\t%s", name, lua_tostring(state, -1));
}

// string.rep, which counts what it would make against the memory before it makes it, so that repeating nothing a
// great many times is no endless loop either.
int safeRepeat(lua_State* state) {
    std::size_t size = 0;
    const char* text = luaL_checklstring(state, 1, &size);
    // An int, as plain Lua reads it, whatever number is given.
    const int count = luaL_checkint(state, 2);
    if (size == 0 || count <= 0) {
        lua_pushliteral(state, "");
        return 1;
    }
    LuaEngine& engine = LuaEngine::of(state);
    if (static_cast<std::size_t>(count) > engine.limits().memoryBytes / size) {
        engine.stop(ScriptStop::Memory);
        return LuaEngine::raiseStop(state);
    }
    // A short text is added a block of copies at a time, so that the work goes by the bytes made.
    char block[LUAL_BUFFERSIZE];
    const std::size_t perBlock =
        std::max<std::size_t>(1, std::min<std::size_t>(sizeof block / size, static_cast<std::size_t>(count)));
    const char* piece = text;
    if (perBlock > 1) {
        for (std::size_t i = 0; i < perBlock; ++i) std::memcpy(block + i * size, text, size);
        piece = block;
    }
    luaL_Buffer repeated;
    luaL_buffinit(state, &repeated);
    auto left = static_cast<std::uint64_t>(count);
    for (; left >= perBlock; left -= perBlock) luaL_addlstring(&repeated, piece, perBlock * size);
    luaL_addlstring(&repeated, piece, left * size);
    luaL_pushresult(&repeated);
    return 1;
}

// collectgarbage without the options that stop the shared collector or slow it down. A collection is charged by the
// memory that it walks, a step by as much of it as the step may walk.
int safeCollectGarbage(lua_State* state) {
    const char* option = luaL_optstring(state, 1, "collect");
    for (const char* refused : {"stop", "setpause", "setstepmul"}) {
        if (std::strcmp(option, refused) == 0)
            return luaL_error(state, "collectgarbage('%s') is not open to scripts", option);
    }
    LuaEngine& engine = LuaEngine::of(state);
    std::size_t walked = 0;
    if (std::strcmp(option, "collect") == 0) {
        walked = engine.memoryInUse();
    } else if (std::strcmp(option, "step") == 0) {
        const lua_Number kilobytes = std::max<lua_Number>(luaL_optnumber(state, 2, 0), 1);
        walked = static_cast<std::size_t>(std::min<lua_Number>(kilobytes * 1024, engine.memoryInUse()));
    }
    if (!engine.spend(walked / kCollectedBytesPerInstruction)) return LuaEngine::raiseStop(state);
    lua_pushvalue(state, lua_upvalueindex(1));
    lua_insert(state, 1);
    lua_call(state, lua_gettop(state) - 1, LUA_MULTRET);
    return lua_gettop(state);
}

// Pushes the function whose environment getfenv and setfenv name: a Lua function, given or at a level of the stack.
// The thread's environment is the one that the client and every game share, and native functions are the client's.
void pushScriptFunction(lua_State* state, const char* caller) {
    if (lua_isfunction(state, 1)) {
        lua_pushvalue(state, 1);
    } else {
        const int level = luaL_optint(state, 1, 1);
        lua_Debug frame;
        if (level <= 0) luaL_argerror(state, 1, "the thread's environment is not open to scripts");
        if (!lua_getstack(state, level, &frame)) luaL_argerror(state, 1, "invalid level");
        lua_getinfo(state, "f", &frame);
    }
    if (lua_iscfunction(state, -1)) luaL_error(state, "'%s' reaches only the environments of Lua functions", caller);
}

int safeGetEnvironment(lua_State* state) {
    pushScriptFunction(state, "getfenv");
    lua_getfenv(state, -1);
    return 1;
}

int safeSetEnvironment(lua_State* state) {
    luaL_checktype(state, 2, LUA_TTABLE);
    pushScriptFunction(state, "setfenv");
    lua_pushvalue(state, 2);
    lua_setfenv(state, -2);
    return 1;
}

// The handler that xpcall is given, behind a guard. The interpreter runs a handler where the error is raised, and an
// error that stops the scripts is raised where no count of instructions is taken: a handler run then could loop for
// ever. So once the scripts are stopped, the error goes on as it is.
int guardedHandler(lua_State* state) {
    if (LuaEngine::of(state).stopped() != ScriptStop::None) return 1;
    lua_pushvalue(state, lua_upvalueindex(1));
    lua_insert(state, 1);
    lua_call(state, lua_gettop(state) - 1, 1);
    return 1;
}

int safeProtectedCall(lua_State* state) {
    luaL_checkany(state, 2);
    lua_settop(state, 2);
    lua_pushvalue(state, lua_upvalueindex(1));
    lua_insert(state, 1);
    lua_pushcclosure(state, guardedHandler, 1);
    lua_call(state, 2, LUA_MULTRET);
    if (LuaEngine::of(state).stopped() != ScriptStop::None) return LuaEngine::raiseStop(state);
    return lua_gettop(state);
}

// As coroutine.status names it.
const char* threadStatus(lua_State* caller, lua_State* thread) {
    if (thread == caller) return "running";
    switch (lua_status(thread)) {
        case LUA_YIELD: return "suspended";
        case 0: {
            lua_Debug frame;
            if (lua_getstack(thread, 0, &frame) > 0) return "normal";
            return lua_gettop(thread) == 0 ? "dead" : "suspended";
        }
        default: return "dead";
    }
}

// pcall, which lets a call that was stopped go no further than the error that it caught.
int safeCall(lua_State* state) {
    luaL_checkany(state, 1);
    const bool succeeded = lua_pcall(state, lua_gettop(state) - 1, LUA_MULTRET, 0) == 0;
    if (LuaEngine::of(state).stopped() != ScriptStop::None) return LuaEngine::raiseStop(state);
    lua_pushboolean(state, succeeded);
    lua_insert(state, 1);
    return lua_gettop(state);
}

int createCoroutine(lua_State* state) {
    luaL_argcheck(state, lua_isfunction(state, 1) && !lua_iscfunction(state, 1), 1, "Lua function expected");
    lua_State* thread = lua_newthread(state);
    lua_pushvalue(state, 1);
    lua_xmove(state, thread, 1);
    LuaEngine::of(state).startThread(thread);
    return 1;
}

int resumeCoroutine(lua_State* state) {
    lua_State* thread = lua_tothread(state, 1);
    luaL_argcheck(state, thread, 1, "coroutine expected");
    LuaEngine& engine = LuaEngine::of(state);
    const int results = engine.resumeThread(state, thread, lua_gettop(state) - 1);
    if (engine.stopped() != ScriptStop::None) return LuaEngine::raiseStop(state);
    lua_pushboolean(state, results >= 0);
    lua_insert(state, results >= 0 ? -(results + 1) : -2);
    return results >= 0 ? results + 1 : 2;
}

// The function that coroutine.wrap gives: it raises the thread's error where it was called.
int resumeWrapped(lua_State* state) {
    lua_State* thread = lua_tothread(state, lua_upvalueindex(1));
    LuaEngine& engine = LuaEngine::of(state);
    const int results = engine.resumeThread(state, thread, lua_gettop(state));
    if (engine.stopped() != ScriptStop::None) return LuaEngine::raiseStop(state);
    if (results >= 0) return results;
    if (lua_isstring(state, -1)) {
        luaL_where(state, 1);
        lua_insert(state, -2);
        lua_concat(state, 2);
    }
    return lua_error(state);
}

int wrapCoroutine(lua_State* state) {
    createCoroutine(state);
    lua_pushcclosure(state, resumeWrapped, 1);
    return 1;
}

int panic(lua_State* state) {
    engine::log("PANIC: unprotected error in call to Lua API (%s)", errorText(state, -1));
    return 0;
}

void setField(lua_State* state, int table, const char* name, lua_CFunction function) {
    lua_pushcfunction(state, function);
    lua_setfield(state, table < 0 ? table - 1 : table, name);
}

}  // namespace

LuaEngine::LuaEngine()
    : m_memory{.limit = m_limits.memoryBytes, .collectAt = m_limits.memoryBytes / 2, .engine = this},
      m_state(lua_newstate(allocate, &m_memory), lua_close) {
    lua_atpanic(state(), panic);
    // Threads that the scripts make take the hook with them.
    lua_sethook(state(), countInstructions, LUA_MASKCOUNT, kCountInterval);
    openSafeLibraries();
}

LuaEngine::~LuaEngine() {
    m_watchdog.reset();
    // Closing frees what the scripts held, while the table of held functions still exists.
    m_state.reset();
}

void* LuaEngine::allocate(void* memory, void* block, std::size_t oldSize, std::size_t newSize) {
    auto& limits = *static_cast<Memory*>(memory);
    const std::size_t held = block ? takenForBlock(oldSize) : 0;
    if (newSize == 0) {
        std::free(block);
        limits.used -= held;
        return nullptr;
    }
    const std::size_t taken = takenForBlock(newSize);
    if (limits.enforced && taken > held) {
        LuaEngine& engine = *limits.engine;
        if (engine.wouldPassCeiling(taken - held)) {
            engine.stop(ScriptStop::Memory);
            if (limits.refusable) return nullptr;
        } else if (limits.charged() + (taken - held) > limits.collectAt) {
            engine.collectSoon();
        }
        engine.chargeAllocation(taken - held);
    }
    void* resized = std::realloc(block, newSize);
    if (resized) limits.used = limits.used - held + taken;
    return resized;
}

bool LuaEngine::wouldPassCeiling(std::size_t bytes) {
    if (m_memory.charged() + bytes <= ceiling()) return false;
    forgetFreedObjects();
    return m_memory.charged() + bytes > ceiling();
}

std::size_t LuaEngine::ceiling() const {
    const std::size_t margin = m_memory.limit / 8;
    return m_memory.limit + margin + (m_stop == ScriptStop::None ? 0 : kUnwindingBytes);
}

void LuaEngine::chargeAllocation(std::size_t bytes) {
    m_memory.unpaidBytes += bytes;
    if (m_memory.unpaidBytes < kBytesPerInstruction * kCountInterval) return;
    spend(m_memory.unpaidBytes / kBytesPerInstruction);
    m_memory.unpaidBytes %= kBytesPerInstruction;
}

void LuaEngine::countAtNextInstruction() {
    if (!m_running) return;
    // What the thread ran since its last count is not known: it pays for the whole interval.
    const int interval = lua_gethookcount(m_running);
    if (interval == 1) return;
    m_spent += static_cast<std::uint64_t>(interval);
    lua_sethook(m_running, countInstructions, LUA_MASKCOUNT, 1);
}

void LuaEngine::collectSoon() {
    if (m_memory.collectDue) return;
    m_memory.collectDue = true;
    countAtNextInstruction();
}

void LuaEngine::collectInFull(lua_State* state) {
    lua_gc(state, LUA_GCCOLLECT, 0);
    forgetFreedObjects();
    m_memory.collectDue = false;
    const std::size_t live = m_memory.charged();
    const std::size_t limit = m_memory.limit;
    if (live > limit) {
        stop(ScriptStop::Memory);
    } else {
        // Most of the way to the limit, so that the collections come the more often the less room there is.
        m_memory.collectAt = std::min(limit, live + std::max((limit - live) / 4 * 3, limit / 16));
    }
    checkClock();
}

void LuaEngine::chargeNative(const void* object, std::size_t bytes, std::weak_ptr<const void> life) {
    // What the entry held before goes: the same object's old size, or one that was freed at the same address.
    auto& charged = m_nativeObjects[object];
    m_memory.native -= charged.bytes;
    charged = {std::move(life), bytes};
    m_memory.native += bytes;
    if (m_nativeObjects.size() > 2 * m_nativeObjectsKept + 1024) forgetFreedObjects();
    if (!m_memory.enforced) return;
    if (wouldPassCeiling(0)) {
        stop(ScriptStop::Memory);
    } else if (m_memory.charged() > m_memory.collectAt) {
        collectSoon();
    }
}

bool LuaEngine::mayGrowNative(const void* object, std::size_t bytes, std::weak_ptr<const void> life) {
    const auto charged = m_nativeObjects.find(object);
    const std::size_t before =
        charged == m_nativeObjects.end() || charged->second.life.expired() ? 0 : charged->second.bytes;
    if (m_stop != ScriptStop::None || (bytes > before && !roomFor(bytes - before))) return false;
    chargeNative(object, bytes, std::move(life));
    return true;
}

bool LuaEngine::holdNative(std::size_t bytes) {
    if (!roomFor(bytes)) return false;
    m_memory.native += bytes;
    return true;
}

bool LuaEngine::roomFor(std::size_t bytes) {
    if (m_stop != ScriptStop::None) return false;
    if (!wouldPassCeiling(bytes)) return true;
    lua_gc(state(), LUA_GCCOLLECT, 0);
    forgetFreedObjects();
    if (m_memory.charged() + bytes <= m_memory.limit) return true;
    stop(ScriptStop::Memory);
    // Outside a call no call returns to tell of the stop.
    if (m_depth == 0 && m_reportStop) m_reportStop(m_stop);
    return false;
}

void LuaEngine::forgetFreedObjects() {
    m_isForgettingInParts = false;
    std::erase_if(m_nativeObjects, [this](const auto& entry) {
        if (!entry.second.life.expired()) return false;
        m_memory.native -= entry.second.bytes;
        return true;
    });
    m_nativeObjectsKept = m_nativeObjects.size();
    if (m_nativeObjects.bucket_count() > 4 * m_nativeObjectsKept + 1024) m_nativeObjects.rehash(0);
}

bool LuaEngine::forgetFreedObjectsInPart(std::size_t most) {
    // Charging another object leaves the place of the walk where it was, unless the charges are spread over more
    // buckets; the walk then begins again.
    if (!m_isForgettingInParts || m_nativeObjects.bucket_count() != m_forgettingAmong) {
        m_isForgettingInParts = true;
        m_forgettingAmong = m_nativeObjects.bucket_count();
        m_forgettingAt = m_nativeObjects.begin();
    }
    for (std::size_t walked = 0; m_forgettingAt != m_nativeObjects.end() && walked < most; ++walked) {
        if (m_forgettingAt->second.life.expired()) {
            m_memory.native -= m_forgettingAt->second.bytes;
            const auto gone = m_forgettingAt++;
            m_forgotten.push_back(m_nativeObjects.extract(gone));
        } else {
            ++m_forgettingAt;
        }
    }
    if (m_forgettingAt != m_nativeObjects.end()) return false;
    m_isForgettingInParts = false;
    m_nativeObjectsKept = m_nativeObjects.size();
    if (m_nativeObjects.bucket_count() > 4 * m_nativeObjectsKept + 1024) m_nativeObjects.rehash(0);
    return true;
}

std::function<void()> LuaEngine::forgottenToLetGo() {
    auto forgotten = std::make_shared<std::vector<Charges::node_type>>(std::exchange(m_forgotten, {}));
    return [forgotten] { forgotten->clear(); };
}

void LuaEngine::countInstructions(lua_State* state, lua_Debug*) {
    LuaEngine& engine = of(state);
    const int interval = lua_gethookcount(state);
    engine.spend(static_cast<std::uint64_t>(interval));
    if (engine.m_memory.collectDue && engine.m_stop == ScriptStop::None) engine.collectInFull(state);
    // Once stopped, every instruction raises the error again, so that no protected call in the script holds it.
    const bool stopped = engine.m_stop != ScriptStop::None;
    const int wanted = stopped ? 1 : state == engine.state() ? kCountInterval : kThreadCountInterval;
    if (interval != wanted) {
        lua_sethook(state, countInstructions, LUA_MASKCOUNT, wanted);
        // The watchdog may have set the count meanwhile, which this must not undo.
        std::atomic_thread_fence(std::memory_order_seq_cst);
        if (engine.m_overdue.load(std::memory_order_relaxed)) lua_sethook(state, countInstructions, LUA_MASKCOUNT, 1);
    }
    if (stopped) luaL_error(state, "%s", stopText(engine.m_stop));
}

void LuaEngine::stop(ScriptStop why) {
    if (m_stop == ScriptStop::None) m_stop = why;
    countAtNextInstruction();
}

bool LuaEngine::spendPastCheck() {
    if (m_depth > 0) {
        if (m_spent > m_limits.instructions) {
            stop(ScriptStop::Time);
        } else if (m_overdue.load()) {
            confirmOverdue();
        } else {
            checkClock();
        }
    }
    return m_stop == ScriptStop::None;
}

bool LuaEngine::mayCopy(std::size_t bytes) {
    if (!spend(bytes / kBytesPerInstruction)) return false;
    if (m_depth == 0 || bytes < kLargeCopy) return true;
    if (frameTimeUsed() + kCopyTimePerByte * bytes > m_limits.frameTime) stop(ScriptStop::Time);
    return m_stop == ScriptStop::None;
}

std::chrono::steady_clock::duration LuaEngine::frameTimeUsed() const {
    return m_timeSpent + (m_clock() - m_callStarted);
}

void LuaEngine::checkClock() {
    if (m_depth == 0) return;
    m_nextCheck = std::min(m_spent + kClockCheckInterval, m_limits.instructions + 1);
    if (frameTimeUsed() > m_limits.frameTime) stop(ScriptStop::Time);
}

// The watchdog wakes by the steady clock, and the clock handed in has the last word: the same clock agrees, and one
// that a test holds still lets the call run on, at its usual count, until its charges stop it.
void LuaEngine::confirmOverdue() {
    m_overdue.store(false);
    m_nextCheck = std::min(m_spent + kClockCheckInterval, m_limits.instructions + 1);
    if (frameTimeUsed() >= m_limits.frameTime) stop(ScriptStop::Time);
}

void LuaEngine::timeIsUp(std::uint64_t arming) {
    m_poking.store(true);
    m_switchBarrier.passSeldom();
    if (m_watchedArming.load() == arming) {
        m_overdue.store(true);
        if (lua_State* running = m_watchedThread.load()) lua_sethook(running, countInstructions, LUA_MASKCOUNT, 1);
    }
    m_poking.store(false, std::memory_order_release);
}

void LuaEngine::armWatchdog() {
    const auto left = m_limits.frameTime - m_timeSpent;
    // A call in a frame whose time is spent is overdue from its first instruction, whenever the watchdog's thread runs.
    m_overdue.store(left <= left.zero());
    m_watchedArming.store(++m_lastArming);
    m_watchdog->arm(
        std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(left),
        m_lastArming);
}

void LuaEngine::disarmWatchdog() {
    m_watchdog->disarm();
    m_watchedArming.store(0);
    // Once this returns, the watchdog tells of this call no more.
    while (m_poking.load()) {
    }
}

void LuaEngine::startThread(lua_State* thread) {
    spend(kThreadCountInterval);
    lua_sethook(thread, countInstructions, LUA_MASKCOUNT, m_stop == ScriptStop::None ? kThreadCountInterval : 1);
}

int LuaEngine::resumeThread(lua_State* caller, lua_State* thread, int count) {
    // The thread's stack grows outside any protected call, where a refused allocation would end the process: the
    // memory goes past the limit, and the stop comes at the next instruction.
    m_memory.refusable = false;
    const bool roomForArguments = lua_checkstack(thread, count);
    m_memory.refusable = true;
    if (!roomForArguments) luaL_error(caller, "too many arguments to resume");
    if (const char* status = threadStatus(caller, thread); std::strcmp(status, "suspended") != 0) {
        lua_pushfstring(caller, "cannot resume %s coroutine", status);
        return -1;
    }
    lua_xmove(caller, thread, count);
    // The thread runs on the caller's stack of C calls, so it counts them on from the caller's depth, and a resumption
    // too deep fails as plain Lua's does.
    lua_setlevel(caller, thread);
    lua_State* const resumer = m_running;
    setRunning(thread);
    const int status = lua_resume(thread, count);
    setRunning(resumer);
    if (status != 0 && status != LUA_YIELD) {
        lua_xmove(thread, caller, 1);
        return -1;
    }
    const int results = lua_gettop(thread);
    if (!lua_checkstack(caller, results + 1)) luaL_error(caller, "too many results to resume");
    lua_xmove(thread, caller, results);
    return results;
}

int LuaEngine::raiseStop(lua_State* state) {
    lua_sethook(state, countInstructions, LUA_MASKCOUNT, 1);
    return luaL_error(state, "%s", stopText(of(state).m_stop));
}

const char* LuaEngine::stopText(ScriptStop why) {
    switch (why) {
        case ScriptStop::Memory: return "the scripts were stopped: they need more memory than they may have";
        case ScriptStop::Time: return "the scripts were stopped: they ran past their time in one frame";
        case ScriptStop::Left: return "the scripts were stopped: their game has left";
        case ScriptStop::None: break;
    }
    return "";
}

void LuaEngine::openSafeLibraries() {
    lua_State* L = state();
    const luaL_Reg libraries[] = {{"", luaopen_base},
                                  {LUA_LOADLIBNAME, luaopen_package},
                                  {LUA_TABLIBNAME, luaopen_table},
                                  {LUA_STRLIBNAME, luaopen_string},
                                  {LUA_MATHLIBNAME, luaopen_math},
                                  {LUA_OSLIBNAME, luaopen_os}};
    for (const auto& library : libraries) {
        lua_pushcfunction(L, library.func);
        lua_pushstring(L, library.name);
        lua_call(L, 1, 0);
    }

    // Of os only the clock and the calendar stay, in a table of their own, which `require "os"` also gives.
    lua_getglobal(L, LUA_OSLIBNAME);
    lua_newtable(L);
    for (const char* kept : {"clock", "date", "difftime", "time"}) {
        lua_getfield(L, -2, kept);
        lua_setfield(L, -2, kept);
    }
    lua_getglobal(L, LUA_LOADLIBNAME);
    lua_getfield(L, -1, "loaded");
    lua_pushvalue(L, -3);
    lua_setfield(L, -2, LUA_OSLIBNAME);
    lua_pop(L, 2);
    lua_setglobal(L, LUA_OSLIBNAME);
    lua_pop(L, 1);

    // `require` keeps its preload table and then searches as the loaders of files do; nothing native is loaded.
    lua_getglobal(L, LUA_LOADLIBNAME);
    lua_pushnil(L);
    lua_setfield(L, -2, "loadlib");
    lua_pushstring(L, "");
    lua_setfield(L, -2, "cpath");
    lua_pushstring(L, "");
    lua_setfield(L, -2, "path");
    lua_getfield(L, -1, "loaders");
    lua_newtable(L);
    lua_rawgeti(L, -2, 1);
    lua_rawseti(L, -2, 1);
    lua_pushcfunction(L, searchModule);
    lua_rawseti(L, -2, 2);
    lua_setfield(L, -3, "loaders");
    lua_pop(L, 2);

    lua_pushvalue(L, LUA_GLOBALSINDEX);
    setField(L, -1, "print", safePrint);
    setField(L, -1, "load", safeLoad);
    setField(L, -1, "loadstring", safeLoadString);
    setField(L, -1, "loadfile", safeLoadFile);
    setField(L, -1, "dofile", safeDoFile);
    setField(L, -1, "getfenv", safeGetEnvironment);
    setField(L, -1, "setfenv", safeSetEnvironment);
    lua_getfield(L, -1, "xpcall");
    lua_pushcclosure(L, safeProtectedCall, 1);
    lua_setfield(L, -2, "xpcall");
    lua_getfield(L, -1, "collectgarbage");
    lua_pushcclosure(L, safeCollectGarbage, 1);
    lua_setfield(L, -2, "collectgarbage");
    setField(L, -1, "pcall", safeCall);
    lua_getfield(L, -1, "coroutine");
    setField(L, -1, "create", createCoroutine);
    setField(L, -1, "resume", resumeCoroutine);
    setField(L, -1, "wrap", wrapCoroutine);
    lua_pop(L, 1);
    // Userdata of a script's own would run its finaliser wherever the collector happens to be.
    lua_pushnil(L);
    lua_setfield(L, -2, "newproxy");
    lua_pop(L, 1);

    lua_getglobal(L, LUA_STRLIBNAME);
    lua_pushnil(L);
    lua_setfield(L, -2, "dump");
    setField(L, -1, "rep", safeRepeat);
    openPatternFunctions(L, *this);
    lua_pop(L, 1);

    lua_getglobal(L, LUA_TABLIBNAME);
    openSortFunction(L, *this);
    lua_pop(L, 1);

    lua_getglobal(L, LUA_MATHLIBNAME);
    openRandomFunctions(L);
    lua_pop(L, 1);

    openChargedFunctions(L, *this);
}

void LuaEngine::addScriptFolder(const std::string& folder) {
    if (!isSafeScriptName(folder) || std::ranges::find(m_scriptFolders, folder) != m_scriptFolders.end()) return;
    m_scriptFolders.push_back(folder);
}

std::optional<std::string> LuaEngine::readScript(const std::string& name, std::string& error) const {
    if (!isSafeScriptName(name)) {
        error = "cannot open " + name + ": not a name inside the script folders";
        return std::nullopt;
    }
    const auto bytes = engine::Files::read(name);
    if (!bytes) {
        error = "cannot open " + name;
        return std::nullopt;
    }
    if (bytes->size() > m_limits.memoryBytes) {
        error = "cannot load " + name + ": it is larger than the memory of the scripts";
        return std::nullopt;
    }
    auto opened = m_seal.open(*bytes);
    if (!opened) {
        error = "cannot open " + name + ": the sealed file does not open with this key";
        return std::nullopt;
    }
    if (isPrecompiled(*opened)) {
        error = "cannot load " + name + ": " + kPrecompiledRefused;
        return std::nullopt;
    }
    return opened;
}

bool LuaEngine::loadScript(const std::string& name) {
    std::string error;
    const auto text = readScript(name, error);
    if (!text) {
        lua_pushstring(state(), error.c_str());
        return false;
    }
    return compile(state(), *text, ("@" + name).c_str()) == 0;
}

std::uint64_t LuaEngine::holdFunction(int index) {
    lua_State* L = state();
    if (index < 0 && index > LUA_REGISTRYINDEX) index += lua_gettop(L) + 1;
    if (m_heldTables.empty()) holdFunctionsApart();
    lua_rawgeti(L, LUA_REGISTRYINDEX, m_heldTables.back().reference);
    lua_pushvalue(L, index);
    m_held.emplace(m_nextHeld, luaL_ref(L, -2));
    lua_pop(L, 1);
    m_memory.native += kHeldFunctionBytes;
    if (m_memory.enforced && wouldPassCeiling(0)) stop(ScriptStop::Memory);
    return m_nextHeld++;
}

void LuaEngine::pushTableOfHeld(std::uint64_t id) {
    const auto table = std::ranges::find_if(m_heldTables | std::views::reverse,
                                            [id](const HeldTable& held) { return held.first <= id; });
    lua_rawgeti(state(), LUA_REGISTRYINDEX, table->reference);
}

bool LuaEngine::pushHeldFunction(std::uint64_t id) {
    const auto found = m_held.find(id);
    if (found == m_held.end()) return false;
    pushTableOfHeld(id);
    lua_rawgeti(state(), -1, found->second);
    lua_remove(state(), -2);
    return true;
}

void LuaEngine::releaseFunction(std::uint64_t id) {
    if (const auto found = m_held.find(id); found != m_held.end()) {
        pushTableOfHeld(id);
        luaL_unref(state(), -1, found->second);
        lua_pop(state(), 1);
        m_held.erase(found);
        m_memory.native -= kHeldFunctionBytes;
    }
}

std::uint64_t LuaEngine::holdFunctionsApart() {
    if (m_heldTables.empty() || m_heldTables.back().first != m_nextHeld) {
        lua_newtable(state());
        m_heldTables.push_back({m_nextHeld, luaL_ref(state(), LUA_REGISTRYINDEX)});
    }
    return m_nextHeld;
}

void LuaEngine::releaseFunctionsSince(std::uint64_t first) {
    // The tables that hold only functions since then go whole; of one that holds earlier ones too, each goes alone.
    const auto whole =
        std::ranges::find_if(m_heldTables, [first](const HeldTable& held) { return held.first >= first; });
    const std::uint64_t wholeSince = whole == m_heldTables.end() ? m_nextHeld : whole->first;
    for (auto held = m_held.lower_bound(first); held != m_held.end(); held = m_held.erase(held)) {
        if (held->first < wholeSince) {
            pushTableOfHeld(held->first);
            luaL_unref(state(), -1, held->second);
            lua_pop(state(), 1);
        }
        m_memory.native -= kHeldFunctionBytes;
    }
    for (auto table = whole; table != m_heldTables.end(); ++table) {
        luaL_unref(state(), LUA_REGISTRYINDEX, table->reference);
    }
    m_heldTables.erase(whole, m_heldTables.end());
    // What a call that is still running holds from now on goes apart from what stays.
    holdFunctionsApart();
}

void LuaEngine::fail(const std::string& error) const {
    engine::log("[LUA ERROR] %s", error);
    if (m_reportError) m_reportError(error);
}

bool LuaEngine::runFile(const std::string& name) {
    if (refuseStopped(0)) return false;
    enterCall();
    const bool loaded = loadScript(name);
    leaveCall();
    if (!loaded) return finish(LUA_ERRSYNTAX, 0);
    return call(0, 0);
}

bool LuaEngine::runString(const std::string& chunk, const std::string& chunkName) {
    if (isPrecompiled(chunk)) {
        fail(kPrecompiledRefused);
        return false;
    }
    if (refuseStopped(0)) return false;
    enterCall();
    const int status = luaL_loadbuffer(state(), chunk.data(), chunk.size(), chunkName.c_str());
    leaveCall();
    if (status != 0) return finish(status, 0);
    return call(0, 0);
}

bool LuaEngine::call(int arguments, int results) {
    if (refuseStopped(arguments + 1)) return false;
    enterCall();
    lua_State* const caller = m_running;
    setRunning(state());
    const int status = lua_pcall(state(), arguments, results, 0);
    setRunning(caller);
    leaveCall();
    return finish(status, results);
}

bool LuaEngine::refuseStopped(int pushed) {
    if (m_stop == ScriptStop::None) return false;
    lua_pop(state(), pushed);
    engine::log("[LUA ERROR] %s", stopText(m_stop));
    return true;
}

void LuaEngine::enterCall() {
    if (m_depth++ > 0) return;
    if (const std::uint64_t frame = m_frames ? m_frames() : engine::framesFinished(); frame != m_budgetFrame) {
        m_budgetFrame = frame;
        m_spent = 0;
        m_timeSpent = {};
    }
    // A frame whose time is spent stops the call at its first count.
    m_nextCheck =
        m_timeSpent > m_limits.frameTime ? m_spent : std::min(m_spent + kClockCheckInterval, m_limits.instructions + 1);
    m_callStarted = m_clock();
    m_memory.enforced = true;
    armWatchdog();
}

void LuaEngine::leaveCall() {
    if (m_depth > 1) {
        --m_depth;
        return;
    }
    // What the call left behind may still be past the limit, where no instruction came to collect it.
    if (m_stop == ScriptStop::None && m_memory.charged() > m_memory.limit) collectInFull(state());
    disarmWatchdog();
    m_timeSpent += m_clock() - m_callStarted;
    m_depth = 0;
    m_nextCheck = kNever;
    m_memory.enforced = false;
}

bool LuaEngine::finish(int status, int results) {
    if (status != 0) {
        if (m_stop != ScriptStop::Left) fail(errorText(state(), -1));
        lua_pop(state(), 1);
    }
    if (m_stop == ScriptStop::None) return status == 0;
    // A call that the script ended itself after the stop has failed all the same.
    if (status == 0) lua_pop(state(), results);
    if (m_depth == 0 && m_reportStop) m_reportStop(m_stop);
    return false;
}

}  // namespace luahelper
