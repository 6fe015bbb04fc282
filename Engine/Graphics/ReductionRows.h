#pragma once

// The reduction's two steps over a row, with vectors of 128 bits, which every processor of the kind offers, and with
// those of 256 bits in a file of their own, compiled for the processors that offer them and run only on those.

#include <cstdint>

namespace engine::reduction {

// A picture's row added to the sums of a smaller row, each channel times `weight` / 65536 in 128ths of a level; the
// pixels from `from` on, up to `width`.
void addStraightByEight(std::int16_t* sums, const std::uint32_t* row, std::uint32_t from, std::uint32_t width,
                        std::uint16_t weight);
// The same for a row that lies in two smaller rows: added to the sums of the first by `weight`, and set as the sums of
// the next by `nextWeight`, in one pass.
void splitStraightByEight(std::int16_t* sums, std::int16_t* nextSums, const std::uint32_t* row, std::uint32_t from,
                          std::uint32_t width, std::uint16_t weight, std::uint16_t nextWeight);

// The smaller pixels from `from` on, up to `width`, weighed from the row's sums: each from the pixels that begin at
// its first, a pair of weights for each two of them, and rounded by `halfLevel` before it is shifted down.
struct WeighedRow {
    const std::int16_t* sums;
    const std::uint32_t* firsts;
    const std::int32_t* pairWeights;
    int pairs;
    // Where a smaller pixel takes four of the larger at the most: their pairs' weights, each spread over 128 bits, so
    // that one step weighs them all; or null.
    const std::int32_t* spreadWeights;
    std::int32_t halfLevel;
    // Where the pixel at `from` goes, and those after it.
    std::uint32_t* out;
};
// Returns where it stopped: the pixels after that are left to the caller.
int weighByTwo(const WeighedRow& row, int from, int width);

// Shifted down by this many bits, a smaller pixel's weighed sum comes to its levels.
inline constexpr int kLevelShift = 7 + 14;

}  // namespace engine::reduction
