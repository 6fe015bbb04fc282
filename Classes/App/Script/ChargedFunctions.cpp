#include "App/Script/ChargedFunctions.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

#include "App/Script/LuaEngine.h"

namespace luahelper {
namespace {

// What native work costs in instructions. A call already counts as one instruction; these count what it goes through.
// Bytes copied or searched in bulk, once:
constexpr std::uint64_t kBytesPerInstruction = 32;
// Bytes gathered in a result, whose buffer copies them again as it grows:
constexpr std::uint64_t kGatheredBytesPerInstruction = 8;
// Bytes handled one at a time (case changes, reversal, reading a number, quoting):
constexpr std::uint64_t kHandledBytesPerInstruction = 4;
// A value pushed or taken beyond the few that the call itself pays for:
constexpr std::uint64_t kInstructionsPerValue = 1;
constexpr lua_Integer kValuesPerCall = 8;
// An element of a table moved, visited or joined:
constexpr std::uint64_t kInstructionsPerElement = 2;
// A conversion of os.date, each a call into the C library's calendar:
constexpr std::uint64_t kInstructionsPerConversion = 64;
// A call that asks the system for the time or the calendar, or seeds the random numbers (each about a microsecond):
constexpr std::uint64_t kInstructionsPerSystemCall = 256;
// Work whose extent shows only as it goes is paid in batches of this many instructions.
constexpr std::uint64_t kBatch = 1000;

// Each function holds the engine as its first upvalue, and a stock function that it charges for as its second.
LuaEngine& engineOf(lua_State* state) {
    return *static_cast<LuaEngine*>(lua_touserdata(state, lua_upvalueindex(1)));
}

int callStock(lua_State* state) {
    return lua_tocfunction(state, lua_upvalueindex(2))(state);
}

// Charges work before it is done; raises the stop once the call has run past its time.
void charge(lua_State* state, std::uint64_t instructions) {
    if (instructions > 0 && !engineOf(state).spend(instructions)) LuaEngine::raiseStop(state);
}

// Work charged as it goes, for a function that learns its extent only by doing it.
class Bill {
public:
    explicit Bill(lua_State* state) : m_state(state) {}
    void add(std::uint64_t instructions) {
        m_unpaid += instructions;
        if (m_unpaid >= kBatch) pay();
    }
    void pay() { charge(m_state, std::exchange(m_unpaid, 0)); }

private:
    lua_State* m_state;
    std::uint64_t m_unpaid = 0;
};

std::uint64_t stringSize(lua_State* state, int index) {
    return lua_type(state, index) == LUA_TSTRING ? lua_objlen(state, index) : 0;
}

// A 1-based position in a string, from its end when negative; one before the start counts as 0, so that a
// position that only says where a range starts is never read as one inside the string.
lua_Integer fromEnd(lua_Integer position, std::uint64_t size) {
    if (position >= 0) return position;
    return std::max<lua_Integer>(static_cast<lua_Integer>(size) + position + 1, 0);
}

// The arguments are read here only to measure the work; the stock function checks them and raises their errors.

// The bytes from i to j as numbers; more than the stack may take are refused before any is pushed.
int byteValues(lua_State* state) {
    std::size_t size = 0;
    const char* text = luaL_checklstring(state, 1, &size);
    const lua_Integer given = fromEnd(luaL_optinteger(state, 2, 1), size);
    const lua_Integer first = std::max<lua_Integer>(given, 1);
    const lua_Integer last =
        std::min<lua_Integer>(fromEnd(luaL_optinteger(state, 3, given), size), static_cast<lua_Integer>(size));
    if (first > last) return 0;
    const lua_Integer count = last - first + 1;
    if (count >= std::numeric_limits<int>::max()) return luaL_error(state, "string slice too long");
    luaL_checkstack(state, static_cast<int>(count), "string slice too long");
    if (count > kValuesPerCall)
        charge(state, static_cast<std::uint64_t>(count - kValuesPerCall) * kInstructionsPerValue);
    for (lua_Integer i = first; i <= last; ++i) lua_pushinteger(state, static_cast<unsigned char>(text[i - 1]));
    return static_cast<int>(count);
}

int chargedChar(lua_State* state) {
    if (lua_gettop(state) > kValuesPerCall) {
        charge(state, static_cast<std::uint64_t>(lua_gettop(state) - kValuesPerCall) * kInstructionsPerValue);
    }
    return callStock(state);
}

int substring(lua_State* state) {
    std::size_t size = 0;
    const char* text = luaL_checklstring(state, 1, &size);
    const lua_Integer first = std::max<lua_Integer>(fromEnd(luaL_checkinteger(state, 2), size), 1);
    const lua_Integer last =
        std::min<lua_Integer>(fromEnd(luaL_optinteger(state, 3, -1), size), static_cast<lua_Integer>(size));
    if (first > last) {
        lua_pushliteral(state, "");
        return 1;
    }
    const auto length = static_cast<std::size_t>(last - first + 1);
    charge(state, length / kBytesPerInstruction);
    lua_pushlstring(state, text + first - 1, length);
    return 1;
}

// upper, lower, reverse: a byte at a time through the whole string.
int chargedByteByByte(lua_State* state) {
    charge(state, stringSize(state, 1) / kHandledBytesPerInstruction);
    return callStock(state);
}

int chargedRepeat(lua_State* state) {
    const std::uint64_t size = stringSize(state, 1);
    const lua_Integer count = lua_tointeger(state, 2);
    // What the memory may not hold, the stock function refuses without making.
    if (size > 0 && count > 0 && static_cast<std::uint64_t>(count) <= engineOf(state).limits().memoryBytes / size) {
        charge(state, static_cast<std::uint64_t>(count) * size / kGatheredBytesPerInstruction);
    }
    return callStock(state);
}

// The format is read through once, and each text that it takes may be quoted a byte at a time. Only texts are
// measured, since measuring a number would turn it into a text.
int chargedFormat(lua_State* state) {
    std::uint64_t instructions = stringSize(state, 1) / kBytesPerInstruction;
    for (int i = 2; i <= lua_gettop(state); ++i) instructions += stringSize(state, i) / kHandledBytesPerInstruction;
    charge(state, instructions);
    return callStock(state);
}

int chargedToNumber(lua_State* state) {
    charge(state, stringSize(state, 1) / kHandledBytesPerInstruction);
    return callStock(state);
}

int chargedSelect(lua_State* state) {
    const int count = lua_gettop(state);
    if (lua_type(state, 1) != LUA_TSTRING || *lua_tostring(state, 1) != '#') {
        auto first = static_cast<int>(lua_tointeger(state, 1));
        if (first < 0) {
            first += count;
        } else if (first > count) {
            first = count;
        }
        if (first >= 1 && count - first > kValuesPerCall) {
            charge(state, static_cast<std::uint64_t>(count - first - kValuesPerCall) * kInstructionsPerValue);
        }
    }
    return callStock(state);
}

int chargedDate(lua_State* state) {
    std::size_t size = 0;
    const char* format = lua_type(state, 1) == LUA_TSTRING ? lua_tolstring(state, 1, &size) : "";
    std::uint64_t conversions = 0;
    const char* end = format + size;
    for (const char* at = format; (at = static_cast<const char*>(std::memchr(at, '%', end - at)));) {
        ++conversions;
        ++at;
    }
    charge(state, kInstructionsPerSystemCall + conversions * kInstructionsPerConversion + size / kBytesPerInstruction);
    return callStock(state);
}

int chargedSystemCall(lua_State* state) {
    charge(state, kInstructionsPerSystemCall);
    return callStock(state);
}

// The elements first..last, each once; a range wider than the stack may hold is refused before anything is pushed,
// however its ends were chosen.
int unpack(lua_State* state) {
    luaL_checktype(state, 1, LUA_TTABLE);
    const lua_Integer first = luaL_optint(state, 2, 1);
    const lua_Integer last = luaL_opt(state, luaL_checkint, 3, luaL_getn(state, 1));
    if (first > last) return 0;
    const lua_Integer count = last - first + 1;
    if (count > std::numeric_limits<int>::max() || !lua_checkstack(state, static_cast<int>(count))) {
        return luaL_error(state, "too many results to unpack");
    }
    if (count > kValuesPerCall)
        charge(state, static_cast<std::uint64_t>(count - kValuesPerCall) * kInstructionsPerValue);
    for (lua_Integer i = first; i <= last; ++i) lua_rawgeti(state, 1, static_cast<int>(i));
    return static_cast<int>(count);
}

// Inserts at the end, or at a position from 1 to one past the end, moving the later elements up.
int insert(lua_State* state) {
    luaL_checktype(state, 1, LUA_TTABLE);
    const auto end = static_cast<lua_Integer>(lua_objlen(state, 1)) + 1;
    lua_Integer position = end;
    switch (lua_gettop(state)) {
        case 2: break;
        case 3:
            position = luaL_checkinteger(state, 2);
            luaL_argcheck(state, 1 <= position && position <= end, 2, "position out of bounds");
            charge(state, static_cast<std::uint64_t>(end - position) * kInstructionsPerElement);
            for (lua_Integer i = end; i > position; --i) {
                lua_rawgeti(state, 1, static_cast<int>(i - 1));
                lua_rawseti(state, 1, static_cast<int>(i));
            }
            break;
        default: return luaL_error(state, "wrong number of arguments to 'insert'");
    }
    lua_rawseti(state, 1, static_cast<int>(position));
    return 0;
}

// Removes the last element, or the one at a position from 1 to the end, moving the later elements down. At one past
// the end, and at the end of an empty table, there is nothing to remove; a position beyond that is refused.
int remove(lua_State* state) {
    luaL_checktype(state, 1, LUA_TTABLE);
    const auto size = static_cast<lua_Integer>(lua_objlen(state, 1));
    const lua_Integer position = luaL_optinteger(state, 2, size);
    if (position != size) luaL_argcheck(state, 1 <= position && position <= size + 1, 2, "position out of bounds");
    if (position < 1 || position > size) return 0;
    charge(state, static_cast<std::uint64_t>(size - position) * kInstructionsPerElement);
    lua_rawgeti(state, 1, static_cast<int>(position));
    for (lua_Integer i = position; i < size; ++i) {
        lua_rawgeti(state, 1, static_cast<int>(i + 1));
        lua_rawseti(state, 1, static_cast<int>(i));
    }
    lua_pushnil(state);
    lua_rawseti(state, 1, static_cast<int>(size));
    return 1;
}

// The element at that index as a text, left on the stack; a value of another kind is refused as the stock function
// refuses it.
std::size_t pushPiece(lua_State* state, int index) {
    lua_rawgeti(state, 1, index);
    if (!lua_isstring(state, -1)) {
        luaL_error(state, "invalid value (%s) at index %d in table for 'concat'", luaL_typename(state, -1), index);
    }
    return lua_objlen(state, -1);
}

// As many pieces as this are held on the stack between measuring and copying them, so that each is read, and each
// number turned into its text, once.
constexpr int kPiecesHeld = 256;

// The pieces are measured first, so that the memory and the time of the copy are charged before it is made; then each
// byte is copied once into a block of the scripts' own memory and once into the text, and nothing else is made.
int concat(lua_State* state) {
    std::size_t separatorSize = 0;
    const char* separator = luaL_optlstring(state, 2, "", &separatorSize);
    luaL_checktype(state, 1, LUA_TTABLE);
    const int first = luaL_optint(state, 3, 1);
    const int last = luaL_opt(state, luaL_checkint, 4, luaL_getn(state, 1));
    lua_settop(state, 2);
    if (first > last) {
        lua_pushliteral(state, "");
        return 1;
    }
    const auto count = static_cast<std::uint64_t>(last) - static_cast<std::uint64_t>(first) + 1;
    const bool held = count <= kPiecesHeld && lua_checkstack(state, static_cast<int>(count) + 2);
    Bill bill(state);
    std::uint64_t total = (count - 1) * separatorSize;
    for (int i = first;; ++i) {
        total += pushPiece(state, i);
        if (!held) lua_pop(state, 1);
        bill.add(kInstructionsPerElement);
        if (i == last) break;
    }
    bill.pay();
    LuaEngine& engine = engineOf(state);
    if (total > engine.limits().memoryBytes / 2) {
        engine.stop(ScriptStop::Memory);
        return LuaEngine::raiseStop(state);
    }
    if (!engine.roomFor(2 * total) || !engine.mayCopy(2 * total)) return LuaEngine::raiseStop(state);
    char shortText[LUAL_BUFFERSIZE];
    char* const joined = total <= sizeof shortText ? shortText : static_cast<char*>(lua_newuserdata(state, total));
    char* at = joined;
    for (int i = first, place = 3;; ++i, ++place) {
        std::size_t size = 0;
        const char* piece =
            held ? lua_tolstring(state, place, &size) : (pushPiece(state, i), lua_tolstring(state, -1, &size));
        std::memcpy(at, piece, size);
        at += size;
        if (!held) lua_pop(state, 1);
        if (i == last) break;
        std::memcpy(at, separator, separatorSize);
        at += separatorSize;
    }
    lua_pushlstring(state, joined, total);
    return 1;
}

int maxn(lua_State* state) {
    lua_Number most = 0;
    luaL_checktype(state, 1, LUA_TTABLE);
    Bill bill(state);
    lua_pushnil(state);
    while (lua_next(state, 1)) {
        lua_pop(state, 1);
        bill.add(kInstructionsPerElement);
        if (lua_type(state, -1) == LUA_TNUMBER) {
            const lua_Number key = lua_tonumber(state, -1);
            if (key > most) most = key;
        }
    }
    bill.pay();
    lua_pushnumber(state, most);
    return 1;
}

// Calls the function with each index and element from 1 to the end, until it gives something other than nil.
int forEachIndex(lua_State* state) {
    luaL_checktype(state, 1, LUA_TTABLE);
    const int size = luaL_getn(state, 1);
    luaL_checktype(state, 2, LUA_TFUNCTION);
    Bill bill(state);
    for (int i = 1; i <= size; ++i) {
        bill.add(kInstructionsPerElement);
        lua_pushvalue(state, 2);
        lua_pushinteger(state, i);
        lua_rawgeti(state, 1, i);
        lua_call(state, 2, 1);
        if (!lua_isnil(state, -1)) return 1;
        lua_pop(state, 1);
    }
    return 0;
}

// Calls the function with each key and value, until it gives something other than nil.
int forEach(lua_State* state) {
    luaL_checktype(state, 1, LUA_TTABLE);
    luaL_checktype(state, 2, LUA_TFUNCTION);
    Bill bill(state);
    lua_pushnil(state);
    while (lua_next(state, 1)) {
        bill.add(kInstructionsPerElement);
        lua_pushvalue(state, 2);
        lua_pushvalue(state, -3);
        lua_pushvalue(state, -3);
        lua_call(state, 2, 1);
        if (!lua_isnil(state, -1)) return 1;
        lua_pop(state, 2);
    }
    return 0;
}

// Sets the functions into the table on top of the stack: a charged one in place of the stock one of that name, or
// one of ours.
void setCharged(lua_State* state, LuaEngine& engine, const char* name, lua_CFunction charged) {
    lua_pushlightuserdata(state, &engine);
    lua_getfield(state, -2, name);
    lua_pushcclosure(state, charged, 2);
    lua_setfield(state, -2, name);
}

void setOwn(lua_State* state, LuaEngine& engine, const char* name, lua_CFunction own) {
    lua_pushlightuserdata(state, &engine);
    lua_pushcclosure(state, own, 1);
    lua_setfield(state, -2, name);
}

}  // namespace

void openChargedFunctions(lua_State* state, LuaEngine& engine) {
    lua_pushvalue(state, LUA_GLOBALSINDEX);
    setOwn(state, engine, "unpack", unpack);
    setCharged(state, engine, "select", chargedSelect);
    setCharged(state, engine, "tonumber", chargedToNumber);
    lua_pop(state, 1);

    lua_getglobal(state, LUA_STRLIBNAME);
    setOwn(state, engine, "byte", byteValues);
    setCharged(state, engine, "char", chargedChar);
    setOwn(state, engine, "sub", substring);
    for (const char* name : {"upper", "lower", "reverse"}) setCharged(state, engine, name, chargedByteByByte);
    setCharged(state, engine, "rep", chargedRepeat);
    setCharged(state, engine, "format", chargedFormat);
    lua_pop(state, 1);

    lua_getglobal(state, LUA_TABLIBNAME);
    const luaL_Reg tableFunctions[] = {{"insert", insert}, {"remove", remove},         {"concat", concat},
                                       {"maxn", maxn},     {"foreachi", forEachIndex}, {"foreach", forEach}};
    for (const auto& [name, function] : tableFunctions) setOwn(state, engine, name, function);
    lua_pop(state, 1);

    lua_getglobal(state, LUA_OSLIBNAME);
    setCharged(state, engine, "date", chargedDate);
    for (const char* name : {"clock", "time"}) setCharged(state, engine, name, chargedSystemCall);
    lua_pop(state, 1);

    lua_getglobal(state, LUA_MATHLIBNAME);
    setCharged(state, engine, "randomseed", chargedSystemCall);
    lua_pop(state, 1);
}

}  // namespace luahelper
