#include "App/Script/LuaHelper.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "App/Config/Deployment.h"
#include "App/Framework/AppModel.h"
#include "App/Framework/SceneStage.h"
#include "App/Util/MusicUtil.h"
#include "Engine/Core/FreedMemory.h"
#include "Engine/Core/MainQueue.h"
#include "Engine/Services/Files.h"
#include "SideGames/Model/AttachedGameModel.h"
#include "UI/Overlays/Toast.h"

namespace luahelper {
namespace {

// The charges of a game's native objects are forgotten a share a frame, a thirtieth of them or this many.
constexpr std::size_t kFramesToForget = 30;
constexpr std::size_t kLeastForgottenAFrame = 8192;

// The three functions through which the host talks to a game; none may outlive it.
constexpr const char* kGameCallbacks[] = {"ReceiveTcpMsg", "ReceiveMoneyChange", "ReceiveDestroyGame"};

std::string textOf(lua_State* state, int index) {
    switch (lua_type(state, index)) {
        case LUA_TSTRING:
        case LUA_TNUMBER: {
            // A copy, since turning a number into text in place would confuse a walk over the table.
            lua_pushvalue(state, index);
            std::size_t size = 0;
            const char* text = lua_tolstring(state, -1, &size);
            std::string copy(text, size);
            lua_pop(state, 1);
            return copy;
        }
        case LUA_TBOOLEAN: return lua_toboolean(state, index) ? "true" : "false";
        default: return lua_typename(state, lua_type(state, index));
    }
}

// The host reads the interpreter outside any protected call, so it never runs a metamethod, which might raise an error:
// globals are read and written raw, and modules are found in the registry's table, which `require` itself uses.
void pushGlobal(lua_State* state, const std::string& name) {
    lua_pushlstring(state, name.data(), name.size());
    lua_rawget(state, LUA_GLOBALSINDEX);
}

void clearGlobal(lua_State* state, const char* name) {
    lua_pushstring(state, name);
    lua_pushnil(state);
    lua_rawset(state, LUA_GLOBALSINDEX);
}

void pushLoadedModules(lua_State* state) {
    lua_getfield(state, LUA_REGISTRYINDEX, "_LOADED");
}

// What the player is told when a game is ended for going past its limits.
const char* stoppedGameText(ScriptStop why) {
    return why == ScriptStop::Memory ? "游戏占用的内存太多，已经退出" : "游戏长时间没有响应，已经退出";
}

// Ends a game whose scripts were stopped, as if it had left by itself, and tells the player why.
void endStoppedGame(ScriptStop why) {
    auto& games = model<AttachedGameModel>();
    if (games.isGameRunning()) {
        games.destroyAttachedGame();
        changeScene(SCENE::Attached);
    }
    toast(stoppedGameText(why));
}

}  // namespace

engine::Audio::GuestCharge soundChargeOf(LuaEngine& scripts) {
    return [&scripts, interpreter = scripts.life()](const std::shared_ptr<const void>& sound, std::size_t bytes) {
        return !interpreter.expired() && scripts.mayGrowNative(sound.get(), bytes, sound);
    };
}

// GetLuaDataHelper

std::string GetLuaDataHelper::GetFileFullPath(const std::string& file) {
    if (const auto slash = file.rfind('/'); slash != std::string::npos) m_engine.addScriptFolder(file.substr(0, slash));
    return engine::Files::find(file).value_or("");
}

bool GetLuaDataHelper::loadGlobal(const std::string& file, const std::string& name) {
    lua_State* state = m_engine.state();
    lua_settop(state, 0);
    if (!file.empty() && !m_engine.runFile(file)) return false;
    pushGlobal(state, name);
    return true;
}

std::string GetLuaDataHelper::GetLuaVarString(const std::string& file, const std::string& name) {
    lua_State* state = m_engine.state();
    std::string value;
    if (loadGlobal(file, name) && lua_type(state, -1) == LUA_TSTRING) value = textOf(state, -1);
    lua_settop(state, 0);
    return value;
}

std::string GetLuaDataHelper::GetLuaVarOneOfTable(const std::string& file, const std::string& table,
                                                  const std::string& key) {
    lua_State* state = m_engine.state();
    std::string value;
    if (loadGlobal(file, table) && lua_istable(state, -1)) {
        lua_pushlstring(state, key.data(), key.size());
        lua_rawget(state, -2);
        if (lua_isstring(state, -1)) value = textOf(state, -1);
    }
    lua_settop(state, 0);
    return value;
}

std::string GetLuaDataHelper::GetLuaVarTable(const std::string& file, const std::string& table) {
    lua_State* state = m_engine.state();
    std::string entries;
    if (loadGlobal(file, table) && lua_istable(state, -1)) {
        lua_pushnil(state);
        while (lua_next(state, -2) != 0) {
            entries += textOf(state, -2) + ":" + textOf(state, -1) + "\t";
            lua_pop(state, 1);
        }
    }
    lua_settop(state, 0);
    return entries;
}

int GetLuaDataHelper::pushVal(lua_State* state, const Texts& values, const Texts& types) {
    if (values.empty() || values.size() != types.size()) return 0;
    int pushed = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string& value = values[i];
        if (types[i] == "string") {
            lua_pushlstring(state, value.data(), value.size());
        } else if (types[i] == "int") {
            lua_pushnumber(state, std::atoi(value.c_str()));
        } else if (types[i] == "llu") {
            lua_pushnumber(state, static_cast<lua_Number>(std::strtoull(value.c_str(), nullptr, 10)));
        } else if (types[i] == "bool") {
            lua_pushboolean(state, value == "true");
        } else {
            continue;
        }
        ++pushed;
    }
    return pushed;
}

bool GetLuaDataHelper::callGlobal(const std::string& name, const Texts& values, const Texts& types, int results) {
    lua_State* state = m_engine.state();
    pushGlobal(state, name);
    if (!lua_isfunction(state, -1)) {
        engine::log("[LUA ERROR] name '%s' does not represent a Lua function", name);
        lua_pop(state, 1);
        return false;
    }
    return m_engine.call(pushVal(state, values, types), results);
}

void GetLuaDataHelper::CallLuaFuncPar(const std::string& name, const Texts& values, const Texts& types) {
    lua_State* state = m_engine.state();
    const int top = lua_gettop(state);
    callGlobal(name, values, types, 0);
    lua_settop(state, top);
}

std::string GetLuaDataHelper::CallLuaFuncParReturn(const std::string& name, const Texts& values, const Texts& types) {
    lua_State* state = m_engine.state();
    const int top = lua_gettop(state);
    std::string result;
    if (callGlobal(name, values, types, 1) && lua_type(state, -1) == LUA_TSTRING) result = textOf(state, -1);
    lua_settop(state, top);
    return result;
}

// LuaHelper

LuaHelper::LuaHelper() {
    m_engine.setStopReport([this](ScriptStop why) { onScriptsStopped(why); });
}

LuaHelper::~LuaHelper() {
    // Listeners hold script functions; they go while the interpreter is still there.
    m_bindings.dropListeners();
    m_bindings.pictureLoads().end();
}

void LuaHelper::initialize() {
    if (m_isInitialized) return;
    m_isInitialized = true;
    m_bindings.registerAll();
    m_engine.setSeal(ScriptSeal(config::deployment().scriptKey, config::deployment().scriptSign));
    m_toData.registerFunction();
}

namespace {

// The shared tables as a game finds them: the globals, the modules, the strings' metatable, every table that these
// reach (the libraries, `package.preload` and `package.loaders` among them) and their metatables. Each is kept as
// {table, a copy of its entries, its metatable}, so that whatever a game changes in them, through metamethods of its
// own or past them, can be put back. Both run under lua_cpcall with a pointer to the registry reference.

// Adds the table at `index` to the records, unless it is there already.
void noteTable(lua_State* state, int index, int seen, int records) {
    if (!lua_istable(state, index)) return;
    if (index < 0) index += lua_gettop(state) + 1;
    lua_pushvalue(state, index);
    lua_rawget(state, seen);
    const bool known = lua_toboolean(state, -1);
    lua_pop(state, 1);
    if (known) return;
    lua_pushvalue(state, index);
    lua_pushboolean(state, 1);
    lua_rawset(state, seen);
    lua_createtable(state, 3, 0);
    lua_pushvalue(state, index);
    lua_rawseti(state, -2, 1);
    lua_rawseti(state, records, static_cast<int>(lua_objlen(state, records)) + 1);
}

int recordSharedTables(lua_State* state) {
    auto* reference = static_cast<int*>(lua_touserdata(state, 1));
    lua_settop(state, 0);
    constexpr int seen = 1, records = 2, record = 3, table = 4, copy = 5, key = 6, value = 7;
    lua_newtable(state);
    lua_newtable(state);
    lua_pushvalue(state, LUA_GLOBALSINDEX);
    noteTable(state, -1, seen, records);
    lua_getfield(state, LUA_REGISTRYINDEX, "_LOADED");
    noteTable(state, -1, seen, records);
    lua_pushliteral(state, "");
    if (lua_getmetatable(state, -1)) noteTable(state, -1, seen, records);
    lua_settop(state, records);

    // The records grow while they are walked, by the tables that each one reaches.
    for (int i = 1; i <= static_cast<int>(lua_objlen(state, records)); ++i) {
        lua_rawgeti(state, records, i);
        lua_rawgeti(state, record, 1);
        lua_newtable(state);
        lua_pushnil(state);
        while (lua_next(state, table) != 0) {
            noteTable(state, key, seen, records);
            noteTable(state, value, seen, records);
            lua_pushvalue(state, key);
            lua_pushvalue(state, value);
            lua_rawset(state, copy);
            lua_pop(state, 1);
        }
        lua_rawseti(state, record, 2);
        if (lua_getmetatable(state, table)) {
            noteTable(state, -1, seen, records);
            lua_rawseti(state, record, 3);
        }
        lua_settop(state, records);
    }
    *reference = luaL_ref(state, LUA_REGISTRYINDEX);
    return 0;
}

int putBackSharedTables(lua_State* state) {
    const int reference = *static_cast<int*>(lua_touserdata(state, 1));
    lua_settop(state, 0);
    constexpr int records = 1, record = 2, table = 3, copy = 4, key = 5, value = 6, now = 7;
    lua_rawgeti(state, LUA_REGISTRYINDEX, reference);
    const int count = static_cast<int>(lua_objlen(state, records));
    for (int i = 1; i <= count; ++i) {
        lua_rawgeti(state, records, i);
        lua_rawgeti(state, record, 1);
        lua_rawgeti(state, record, 2);
        // What the game added goes (clearing a field is allowed while the table is walked)...
        lua_pushnil(state);
        while (lua_next(state, table) != 0) {
            lua_pop(state, 1);
            lua_pushvalue(state, key);
            lua_rawget(state, copy);
            const bool added = lua_isnil(state, -1);
            lua_pop(state, 1);
            if (!added) continue;
            lua_pushvalue(state, key);
            lua_pushnil(state);
            lua_rawset(state, table);
        }
        // ...and what it replaced or removed comes back.
        lua_pushnil(state);
        while (lua_next(state, copy) != 0) {
            lua_pushvalue(state, key);
            lua_rawget(state, table);
            if (!lua_rawequal(state, value, now)) {
                lua_pushvalue(state, key);
                lua_pushvalue(state, value);
                lua_rawset(state, table);
            }
            lua_settop(state, key);
        }
        lua_rawgeti(state, record, 3);
        lua_setmetatable(state, table);
        lua_settop(state, records);
    }
    return 0;
}

// Whether a script is running now, so that this is native code that it called.
bool isScriptRunning(lua_State* state) {
    lua_Debug frame;
    return lua_getstack(state, 0, &frame) != 0;
}

}  // namespace

bool LuaHelper::executeScriptFile(const std::string& rootPath, const std::string& scriptFile) {
    engine::log("LuaHelper::executeScriptFile >>> sScriptPath=%s", rootPath);
    clearWhatWasLeftRunning();
    if (!m_earlier) {
        m_earlier = Earlier{engine::Files::getSearchPaths(), m_engine.getScriptFolders(), LUA_NOREF,
                            m_engine.holdFunctionsApart()};
        if (lua_cpcall(m_engine.state(), recordSharedTables, &m_earlier->tables) != 0) {
            engine::log("[LUA ERROR] %s", lua_tostring(m_engine.state(), -1));
            lua_pop(m_engine.state(), 1);
        }
    }

    std::vector<std::string> searched{rootPath + "/src", rootPath + "/res"};
    // The client's own sounds that these folders lead to a file of the game's play that file, charged to the game.
    util::MusicUtil::SetGuestFolders(searched, soundChargeOf(m_engine));
    std::ranges::copy(m_earlier->searchPaths, std::back_inserter(searched));
    engine::Files::setSearchPaths(std::move(searched));
    m_engine.randomNumbers() = RandomNumbers();
    m_scriptFile = scriptFile;
    m_hasLeft = false;
    // A game that leaves while its main script runs has started, and ended, as it meant to.
    return m_engine.runFile(scriptFile) || m_hasLeft;
}

void LuaHelper::clearScriptFile() {
    lua_State* state = m_engine.state();
    const int top = lua_gettop(state);
    // Inside a call of the game the memory may be refused; whatever stays is put back once the call has returned.
    if (m_earlier && m_earlier->tables != LUA_NOREF && lua_cpcall(state, putBackSharedTables, &m_earlier->tables)) {
        lua_settop(state, top);
    }
    pushLoadedModules(state);
    if (!m_scriptFile.empty()) {
        lua_pushlstring(state, m_scriptFile.data(), m_scriptFile.size());
        lua_pushnil(state);
        lua_rawset(state, -3);
    }
    lua_settop(state, top);
    for (const char* callback : kGameCallbacks) clearGlobal(state, callback);
    m_bindings.dropListeners();
    m_bindings.pictureLoads().end();
    // No screen of the client's plays music where a game may be left for, and the game's track is in its folders.
    if (std::exchange(m_hasPlayedMusic, false)) util::MusicUtil::StopBackgroundMusic();
    util::MusicUtil::ForgetGuestEffects();

    if (m_earlier) {
        // Its buttons and timers may still hold its functions, which hold its nodes in turn.
        m_engine.releaseFunctionsSince(m_earlier->firstHeldFunction);
        engine::Files::setSearchPaths(m_earlier->searchPaths);
        m_engine.setScriptFolders(m_earlier->scriptFolders);
        if (isScriptRunning(state)) {
            if (!m_leftRunning) {
                m_leftRunning = true;
                engine::MainQueue::post([] {
                    if (LuaHelper::hasInstance()) LuaHelper::getInstance()->clearWhatWasLeftRunning();
                });
            }
        } else {
            luaL_unref(state, LUA_REGISTRYINDEX, m_earlier->tables);
            m_earlier.reset();
            m_leftRunning = false;
        }
    }
    // What the game held is garbage now; the next game starts with the memory free.
    lua_gc(state, LUA_GCCOLLECT, 0);
    giveBackWhatTheGameHeld();
    m_engine.resume();
}

// Its native objects go once the frame ends, and the charges of a hundred thousand of them take milliseconds to forget:
// a share of them is forgotten in each frame after, all within half a second, and then the records of those charges
// are freed and what was freed goes back to the system, off the main thread.
void LuaHelper::giveBackWhatTheGameHeld() {
    m_engine.beginForgettingInParts();
    if (std::exchange(m_isGivingBack, true)) return;
    engine::MainQueue::post([] {
        if (LuaHelper::hasInstance()) LuaHelper::getInstance()->forgetAShareOfWhatTheGameHeld();
    });
}

void LuaHelper::forgetAShareOfWhatTheGameHeld() {
    const std::size_t share = std::max(kLeastForgottenAFrame, m_engine.chargesOfNativeObjects() / kFramesToForget);
    if (!m_engine.forgetFreedObjectsInPart(share)) {
        engine::MainQueue::post([] {
            if (LuaHelper::hasInstance()) LuaHelper::getInstance()->forgetAShareOfWhatTheGameHeld();
        });
        return;
    }
    m_isGivingBack = false;
    engine::FreedMemory::giveBack(m_engine.forgottenToLetGo());
}

void LuaHelper::clearWhatWasLeftRunning() {
    if (m_leftRunning && !isScriptRunning(m_engine.state())) clearScriptFile();
}

void LuaHelper::onScriptsStopped(ScriptStop why) {
    engine::log("LuaHelper::onScriptsStopped >>> %s", LuaEngine::stopText(why));
    if (why == ScriptStop::Left) m_hasLeft = true;
    if (why == ScriptStop::Left || model<AttachedGameModel>().getRunningScript() != this) {
        m_engine.resume();
        return;
    }
    // The game ends once the native code that called it has returned: a channel or a button of the game may be
    // what called it.
    engine::MainQueue::post([why] { endStoppedGame(why); });
}

void LuaHelper::ReceiveTcpMsg(int msgId, const std::string& body) {
    m_getData.CallLuaFuncPar("ReceiveTcpMsg", {std::to_string(msgId), body}, {"int", "string"});
}

void LuaHelper::ReceiveMoneyChange(Money money) {
    m_getData.CallLuaFuncPar("ReceiveMoneyChange", {std::to_string(money)}, {"llu"});
}

void LuaHelper::ReceiveDestroyGame() {
    m_getData.CallLuaFuncPar("ReceiveDestroyGame", {}, {});
}

void LuaHelper::onEnterBackGround() {
    dispatchEvent(APP_ENTER_BACKGROUND_EVENT);
}

void LuaHelper::onEnterForeGround() {
    dispatchEvent(APP_ENTER_FOREGROUND_EVENT);
}

}  // namespace luahelper
