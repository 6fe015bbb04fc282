#include "App/Script/ScriptFunction.h"

#include "App/Script/LuaEngine.h"

namespace luahelper {

struct ScriptFunction::Handle {
    std::weak_ptr<lua_State> life;
    int ref = LUA_NOREF;

    ~Handle() {
        if (const auto state = life.lock()) luaL_unref(state.get(), LUA_REGISTRYINDEX, ref);
    }
};

ScriptFunction::ScriptFunction(lua_State* state, int index) {
    luaL_checktype(state, index, LUA_TFUNCTION);
    lua_pushvalue(state, index);
    m_handle = std::make_shared<Handle>(LuaEngine::of(state).life(), luaL_ref(state, LUA_REGISTRYINDEX));
}

void ScriptFunction::operator()() const {
    if (!m_handle) return;
    // The call may drop the last copy of this function, so it holds one of its own.
    const auto handle = m_handle;
    const auto state = handle->life.lock();
    if (!state) return;
    const int top = lua_gettop(state.get());
    lua_rawgeti(state.get(), LUA_REGISTRYINDEX, handle->ref);
    LuaEngine::of(state.get()).call(0, 0);
    lua_settop(state.get(), top);
}

}  // namespace luahelper
