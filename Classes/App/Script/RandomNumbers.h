#pragma once

#include <lua.hpp>

#include <array>
#include <cstdint>

namespace luahelper {

// The sequence of the C library's rand and srand, without their process-wide state: the additive generator of 31 words
// that the scripts' plain Lua draws its random numbers from.
class RandomNumbers {
public:
    static constexpr std::int32_t kMost = 2147483647;

    RandomNumbers() { seed(1); }
    void seed(unsigned seed);
    // From 0 to kMost.
    std::int32_t next();

private:
    static constexpr int kWords = 31;
    static constexpr int kSeparation = 3;
    std::array<std::uint32_t, kWords> m_words{};
    int m_front = kSeparation;
    int m_rear = 0;
};

// Sets math.random and math.randomseed into the table on top of the stack: plain Lua's, over the scripts' own
// generator (LuaEngine::randomNumbers), so that what one game seeds reaches neither the client nor, once the generator
// is started afresh, the next game.
void openRandomFunctions(lua_State* state);

}  // namespace luahelper
