#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one source of chance, so that a run can be replayed from its seed. Not for secrets. Main thread only.
class Random {
public:
    static void seed(std::uint64_t seed);
    // Both ends are included.
    static int between(int low, int high);
    static float real(float low = 0, float high = 1);
    static std::mt19937_64& generator();
};

}  // namespace engine
