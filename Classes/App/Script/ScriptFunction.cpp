#include "App/Script/ScriptFunction.h"

#include "App/Script/LuaEngine.h"

namespace luahelper {

struct ScriptFunction::Handle {
    std::weak_ptr<lua_State> life;
    std::uint64_t id = 0;

    ~Handle() {
        if (const auto state = life.lock()) LuaEngine::of(state.get()).releaseFunction(id);
    }
};

ScriptFunction::ScriptFunction(lua_State* state, int index) {
    luaL_checktype(state, index, LUA_TFUNCTION);
    LuaEngine& engine = LuaEngine::of(state);
    m_handle = std::make_shared<Handle>(engine.life(), engine.holdFunction(index));
}

void ScriptFunction::operator()() const {
    if (!m_handle) return;
    // The call may drop the last copy of this function, so it holds one of its own.
    const auto handle = m_handle;
    const auto state = handle->life.lock();
    if (!state) return;
    LuaEngine& engine = LuaEngine::of(state.get());
    const int top = lua_gettop(state.get());
    if (engine.pushHeldFunction(handle->id)) engine.call(0, 0);
    lua_settop(state.get(), top);
}

}  // namespace luahelper
