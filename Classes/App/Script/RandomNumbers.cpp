/*
 * Draws pseudo-random numbers from a ring of 31 words and offers them to scripts as random and
 * randomseed. Both functions look the generator up through the engine of the calling state, so a
 * seed set by one call shapes the draws of later ones.
 */
#include "App/Script/RandomNumbers.h"

#include <cmath>

#include "App/Script/LuaEngine.h"

namespace luahelper {

void RandomNumbers::seed(unsigned seed) {
    // A zero seed would make every word zero, and sums of zeros never leave zero.
    if (seed == 0) seed = 1;
    // Each word is 16807 times the one before, modulo kMost, in the library's own steps, whose overflow wraps.
    std::int32_t word = static_cast<std::int32_t>(seed);
    m_words[0] = static_cast<std::uint32_t>(word);
    for (int i = 1; i < kWords; ++i) {
        const std::int64_t high = word / 127773;
        const std::int64_t low = word % 127773;
        word = static_cast<std::int32_t>(static_cast<std::uint32_t>(16807 * low - 2836 * high));
        if (word < 0) word += kMost;
        m_words[i] = static_cast<std::uint32_t>(word);
    }
    m_front = kSeparation;
    m_rear = 0;
    // The first 310 results are dropped, so that each word is mixed with others before a script
    // sees one.
    for (int i = 0; i < 10 * kWords; ++i) next();
}

std::int32_t RandomNumbers::next() {
    // The sum wraps at 32 bits and replaces the front word, which feeds later sums; the shift
    // drops its lowest bit, so the result is never negative.
    const std::uint32_t value = m_words[m_front] += m_words[m_rear];
    if (++m_front == kWords) m_front = 0;
    if (++m_rear == kWords) m_rear = 0;
    return static_cast<std::int32_t>(value >> 1);
}

namespace {

RandomNumbers& generatorOf(lua_State* state) {
    return LuaEngine::of(state).randomNumbers();
}

int random(lua_State* state) {
    // The remainder turns kMost into 0, which keeps r below 1: with an upper bound of 6, r = 0.5
    // gives floor(3) + 1 = 4, and 7 cannot occur. The draw precedes the argument checks, so a
    // rejected call also advances the sequence.
    const lua_Number r =
        static_cast<lua_Number>(generatorOf(state).next() % RandomNumbers::kMost) / RandomNumbers::kMost;
    switch (lua_gettop(state)) {
        case 0: lua_pushnumber(state, r); break;
        case 1: {
            const int upper = luaL_checkint(state, 1);
            luaL_argcheck(state, 1 <= upper, 1, "interval is empty");
            lua_pushnumber(state, std::floor(r * upper) + 1);
            break;
        }
        case 2: {
            const int lower = luaL_checkint(state, 1);
            const int upper = luaL_checkint(state, 2);
            luaL_argcheck(state, lower <= upper, 2, "interval is empty");
            // The width wraps as an int's does in plain Lua.
            const auto width = static_cast<int>(static_cast<unsigned>(upper) - static_cast<unsigned>(lower) + 1);
            lua_pushnumber(state, std::floor(r * width) + lower);
            break;
        }
        default: return luaL_error(state, "wrong number of arguments");
    }
    return 1;
}

int randomSeed(lua_State* state) {
    generatorOf(state).seed(static_cast<unsigned>(luaL_checkint(state, 1)));
    return 0;
}

}  // namespace

void openRandomFunctions(lua_State* state) {
    lua_pushcfunction(state, random);
    lua_setfield(state, -2, "random");
    lua_pushcfunction(state, randomSeed);
    lua_setfield(state, -2, "randomseed");
}

}  // namespace luahelper
