/*
 * Draws from one generator, seeded by the system's random device on first use and reseeded by
 * seed().
 */
#include "Engine/Core/Random.h"

#include <algorithm>

namespace engine {

void Random::seed(std::uint64_t seed) {
    generator().seed(seed);
}

int Random::between(int low, int high) {
    // The ends may come in either order: between(6, 1) draws from 1 to 6.
    return std::uniform_int_distribution(std::min(low, high), std::max(low, high))(generator());
}

float Random::real(float low, float high) {
    return low + (high - low) * std::uniform_real_distribution<float>()(generator());
}

std::mt19937_64& Random::generator() {
    static std::mt19937_64 generator(std::random_device{}());
    return generator;
}

}  // namespace engine
