#pragma once

#include <lua.hpp>

namespace luahelper {

class LuaEngine;

// Sets the scripts' own forms of the library functions whose work grows with their arguments (unpack, select, tonumber,
// string.byte, char, sub, upper, lower, reverse, rep and format, table.insert, remove, concat, maxn, foreach and
// foreachi, os.date, clock and time, math.randomseed) into the tables that the scripts see. Each gives what the
// interpreter's own gives, but counts the bytes and elements that it goes through against the instructions of the
// running call before it goes through them, so that a call made to run long in native code is stopped as an endless
// loop is. A range too wide to hold is refused, and table.insert and table.remove refuse a position outside the table.
void openChargedFunctions(lua_State* state, LuaEngine& engine);

}  // namespace luahelper
