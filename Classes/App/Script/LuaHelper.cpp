#include "App/Script/LuaHelper.h"

#include <cstdlib>

#include "App/Config/Deployment.h"
#include "App/Framework/AppModel.h"
#include "App/Framework/SceneStage.h"
#include "Engine/Core/MainQueue.h"
#include "Engine/Services/Files.h"
#include "SideGames/Model/AttachedGameModel.h"
#include "UI/Overlays/Toast.h"

namespace luahelper {
namespace {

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
}

void LuaHelper::initialize() {
    if (m_isInitialized) return;
    m_isInitialized = true;
    m_bindings.registerAll();
    m_engine.setSeal(ScriptSeal(config::deployment().scriptKey, config::deployment().scriptSign));
    m_toData.registerFunction();
}

namespace {

// The names of a table's entries with text keys; the table is popped.
std::set<std::string> keysOf(lua_State* state) {
    std::set<std::string> names;
    lua_pushnil(state);
    while (lua_next(state, -2) != 0) {
        if (lua_type(state, -2) == LUA_TSTRING) names.insert(lua_tostring(state, -2));
        lua_pop(state, 1);
    }
    lua_pop(state, 1);
    return names;
}

// Removes the entries of the table on top whose names are not kept.
void dropKeys(lua_State* state, const std::set<std::string>& kept) {
    lua_pushvalue(state, -1);
    for (const auto& name : keysOf(state)) {
        if (kept.contains(name)) continue;
        lua_pushlstring(state, name.data(), name.size());
        lua_pushnil(state);
        lua_rawset(state, -3);
    }
}

}  // namespace

std::set<std::string> LuaHelper::globalNames() const {
    lua_pushvalue(m_engine.state(), LUA_GLOBALSINDEX);
    return keysOf(m_engine.state());
}

std::set<std::string> LuaHelper::loadedModules() const {
    pushLoadedModules(m_engine.state());
    return keysOf(m_engine.state());
}

bool LuaHelper::executeScriptFile(const std::string& rootPath, const std::string& scriptFile) {
    engine::log("LuaHelper::executeScriptFile >>> sScriptPath=%s", rootPath);
    if (!m_earlier) {
        m_earlier = Earlier{engine::Files::getSearchPaths(), m_engine.getScriptFolders(), loadedModules(),
                            globalNames(), m_engine.nextHeldFunction()};
    }

    std::vector<std::string> searched{rootPath + "/src", rootPath + "/res"};
    std::ranges::copy(m_earlier->searchPaths, std::back_inserter(searched));
    engine::Files::setSearchPaths(std::move(searched));
    m_scriptFile = scriptFile;
    return m_engine.runFile(scriptFile);
}

void LuaHelper::clearScriptFile() {
    lua_State* state = m_engine.state();
    const int top = lua_gettop(state);
    pushLoadedModules(state);
    if (m_earlier) dropKeys(state, m_earlier->modules);
    if (!m_scriptFile.empty()) {
        lua_pushlstring(state, m_scriptFile.data(), m_scriptFile.size());
        lua_pushnil(state);
        lua_rawset(state, -3);
    }
    lua_settop(state, top);
    lua_pushvalue(state, LUA_GLOBALSINDEX);
    if (m_earlier) dropKeys(state, m_earlier->globals);
    lua_settop(state, top);
    for (const char* callback : kGameCallbacks) clearGlobal(state, callback);
    m_bindings.dropListeners();

    if (m_earlier) {
        // Its buttons and timers may still hold its functions, which hold its nodes in turn.
        m_engine.releaseFunctionsSince(m_earlier->firstHeldFunction);
        engine::Files::setSearchPaths(m_earlier->searchPaths);
        m_engine.setScriptFolders(m_earlier->scriptFolders);
        m_earlier.reset();
    }
    // What the game held is garbage now; the next game starts with the memory free.
    lua_gc(state, LUA_GCCOLLECT, 0);
    m_engine.resume();
}

void LuaHelper::onScriptsStopped(ScriptStop why) {
    engine::log("LuaHelper::onScriptsStopped >>> %s", LuaEngine::stopText(why));
    if (model<AttachedGameModel>().getRunningScript() != this) {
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
