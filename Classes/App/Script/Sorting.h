#pragma once

#include <lua.hpp>

namespace luahelper {

class LuaEngine;

// Sets sort of the scripts' own into the table on top of the stack. It sorts as Lua 5.1's does, but in at most a
// multiple of n log n comparisons whatever the order, and every comparison counts against the instructions of the
// running call, so that a sort, however long, is stopped as an endless loop is.
void openSortFunction(lua_State* state, LuaEngine& engine);

}  // namespace luahelper
