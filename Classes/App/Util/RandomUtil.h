#pragma once

#include <algorithm>

#include "Engine/Core/Random.h"

namespace util {

// Draws from the game's one source of chance.
struct RandomUtil {
    // Both ends are included, and may come in either order.
    static int RandomNumber(int a, int b) {
        return a == b ? a : engine::Random::between(std::min(a, b), std::max(a, b));
    }
    static bool RandomProbability(float probability) { return engine::Random::real() < probability; }
};

}  // namespace util
