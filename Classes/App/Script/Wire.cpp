#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "App/Script/Bindings.h"
#include "App/Script/LuaEngine.h"

// The wire helpers of scripts: the key-and-value encoding of message bodies, one field at a time. Numbers are
// varints (a negative one as its 64-bit two's complement) and texts are length-delimited.
namespace luahelper {
namespace {

// Native work is charged before it is done: bytes copied into a field (32 to an instruction) and bytes of a body read
// one at a time (1).
constexpr std::size_t kCopiedBytesPerInstruction = 32;
constexpr std::size_t kReadBytesPerInstruction = 1;

void charge(lua_State* state, std::size_t instructions) {
    if (!LuaEngine::of(state).spend(instructions)) LuaEngine::raiseStop(state);
}

enum WireType : std::uint32_t { Varint = 0, Fixed64 = 1, Delimited = 2, Fixed32 = 5 };

void appendVarint(std::string& out, std::uint64_t value) {
    while (value >= 0x80) {
        out += static_cast<char>((value & 0x7F) | 0x80);
        value >>= 7;
    }
    out += static_cast<char>(value);
}

std::uint32_t checkField(lua_State* state, int index) {
    const lua_Number field = luaL_checknumber(state, index);
    if (field < 1 || field > 536870911 || field != std::floor(field)) luaL_argerror(state, index, "bad field number");
    return static_cast<std::uint32_t>(field);
}

void appendKey(std::string& out, std::uint32_t field, WireType type) {
    appendVarint(out, (static_cast<std::uint64_t>(field) << 3) | type);
}

int encodeVarint(lua_State* state) {
    const std::uint32_t field = checkField(state, 1);
    const lua_Number value = luaL_checknumber(state, 2);
    if (value != std::floor(value) || value < -9223372036854775808.0 || value >= 18446744073709551616.0) {
        return luaL_argerror(state, 2, "not a 64-bit whole number");
    }
    std::string out;
    appendKey(out, field, Varint);
    appendVarint(out, value < 0 ? static_cast<std::uint64_t>(static_cast<std::int64_t>(value))
                                : static_cast<std::uint64_t>(value));
    lua_pushlstring(state, out.data(), out.size());
    return 1;
}

int encodeBytes(lua_State* state) {
    const std::uint32_t field = checkField(state, 1);
    std::size_t size = 0;
    const char* bytes = luaL_checklstring(state, 2, &size);
    charge(state, size / kCopiedBytesPerInstruction);
    std::string out;
    appendKey(out, field, Delimited);
    appendVarint(out, size);
    out.append(bytes, size);
    lua_pushlstring(state, out.data(), out.size());
    return 1;
}

bool readVarint(std::string_view& in, std::uint64_t& value) {
    value = 0;
    for (int shift = 0; shift < 64 && !in.empty(); shift += 7) {
        const auto byte = static_cast<unsigned char>(in.front());
        in.remove_prefix(1);
        value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0) return true;
    }
    return false;
}

bool readFixed(std::string_view& in, int bytes, std::uint64_t& value) {
    if (in.size() < static_cast<std::size_t>(bytes)) return false;
    value = 0;
    for (int i = 0; i < bytes; ++i) value |= static_cast<std::uint64_t>(static_cast<unsigned char>(in[i])) << (8 * i);
    in.remove_prefix(bytes);
    return true;
}

// A table of field number to value, the last of a repeated field winning; or nil and what is wrong.
int decode(lua_State* state) {
    std::size_t size = 0;
    const char* bytes = luaL_checklstring(state, 1, &size);
    charge(state, size / kReadBytesPerInstruction);
    std::string_view in(bytes, size);
    lua_newtable(state);
    bool malformed = false;
    while (!in.empty() && !malformed) {
        std::uint64_t key = 0;
        std::uint64_t value = 0;
        if (!readVarint(in, key) || key >> 3 == 0) {
            malformed = true;
            break;
        }
        const auto field = static_cast<lua_Number>(key >> 3);
        bool read = false;
        switch (key & 7) {
            case Varint: read = readVarint(in, value); break;
            case Fixed64: read = readFixed(in, 8, value); break;
            case Fixed32: read = readFixed(in, 4, value); break;
            case Delimited:
                if (readVarint(in, value) && value <= in.size()) {
                    lua_pushnumber(state, field);
                    lua_pushlstring(state, in.data(), value);
                    lua_rawset(state, -3);
                    in.remove_prefix(value);
                    continue;
                }
                break;
            default: break;
        }
        if (!read) {
            malformed = true;
            break;
        }
        lua_pushnumber(state, field);
        lua_pushnumber(state, static_cast<lua_Number>(value));
        lua_rawset(state, -3);
    }
    if (!malformed) return 1;
    lua_pushnil(state);
    lua_pushstring(state, "malformed message body");
    return 2;
}

}  // namespace

void openWireModule(lua_State* state) {
    const luaL_Reg functions[] = {
        {"varint", encodeVarint}, {"bytes", encodeBytes}, {"decode", decode}, {nullptr, nullptr}};
    luaL_register(state, "pb", functions);
    lua_pop(state, 1);
}

}  // namespace luahelper
