#pragma once

#include <lua.hpp>

namespace luahelper {

class LuaEngine;

// Sets find, match, gmatch and gsub of the scripts' own into the table on top of the stack. They speak the pattern
// language of Lua 5.1, but every step of a search counts against the instructions of the running call and a pattern
// may nest only so deep, so that a search made to backtrack is stopped as an endless loop is.
void openPatternFunctions(lua_State* state, LuaEngine& engine);

}  // namespace luahelper
