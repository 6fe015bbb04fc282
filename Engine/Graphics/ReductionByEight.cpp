// Compiled for processors with AVX2, and run only on those.

#include <immintrin.h>

#include "Engine/Graphics/ReductionRows.h"

namespace engine::reduction {

namespace {

// Eight pixels of the row from `x`, each channel shifted up to 128ths of a level, in order: the middle quarters swapped
// first, so that each half of the 256 bits widens to four pixels.
[[gnu::always_inline]] inline void widenEight(const std::uint32_t* row, std::uint32_t x, __m256i& low, __m256i& high) {
    const __m256i pixels = _mm256_permute4x64_epi64(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + x)),
                                                    _MM_SHUFFLE(3, 1, 2, 0));
    low = _mm256_unpacklo_epi8(_mm256_setzero_si256(), pixels);
    high = _mm256_unpackhi_epi8(_mm256_setzero_si256(), pixels);
}

}  // namespace

// Eight pixels at a time.
void addStraightByEight(std::int16_t* sums, const std::uint32_t* row, std::uint32_t from, std::uint32_t width,
                        std::uint16_t weight) {
    const __m256i weights = _mm256_set1_epi16(static_cast<short>(weight));
    for (std::uint32_t x = from; x + 8 <= width; x += 8) {
        __m256i low, high;
        widenEight(row, x, low, high);
        auto* at = reinterpret_cast<__m256i*>(sums + static_cast<std::size_t>(x) * 4);
        _mm256_storeu_si256(at, _mm256_add_epi16(_mm256_loadu_si256(at), _mm256_mulhi_epu16(low, weights)));
        _mm256_storeu_si256(at + 1, _mm256_add_epi16(_mm256_loadu_si256(at + 1), _mm256_mulhi_epu16(high, weights)));
    }
}

void splitStraightByEight(std::int16_t* sums, std::int16_t* nextSums, const std::uint32_t* row, std::uint32_t from,
                          std::uint32_t width, std::uint16_t weight, std::uint16_t nextWeight) {
    const __m256i weights = _mm256_set1_epi16(static_cast<short>(weight));
    const __m256i nextWeights = _mm256_set1_epi16(static_cast<short>(nextWeight));
    for (std::uint32_t x = from; x + 8 <= width; x += 8) {
        __m256i low, high;
        widenEight(row, x, low, high);
        auto* at = reinterpret_cast<__m256i*>(sums + static_cast<std::size_t>(x) * 4);
        auto* next = reinterpret_cast<__m256i*>(nextSums + static_cast<std::size_t>(x) * 4);
        _mm256_storeu_si256(at, _mm256_add_epi16(_mm256_loadu_si256(at), _mm256_mulhi_epu16(low, weights)));
        _mm256_storeu_si256(at + 1, _mm256_add_epi16(_mm256_loadu_si256(at + 1), _mm256_mulhi_epu16(high, weights)));
        _mm256_storeu_si256(next, _mm256_mulhi_epu16(low, nextWeights));
        _mm256_storeu_si256(next + 1, _mm256_mulhi_epu16(high, nextWeights));
    }
}

namespace {

// One smaller pixel from the four of the larger that begin at `first`, the first two in the lower half and the others
// in the upper, each half's channels in 32-bit lanes.
[[gnu::always_inline]] inline __m256i weighedFour(const std::int16_t* first, const std::int32_t* weights) {
    const __m256i four = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(first));
    const __m256i sideBySide = _mm256_unpacklo_epi16(four, _mm256_srli_si256(four, 8));
    return _mm256_madd_epi16(sideBySide, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(weights)));
}

// Two smaller pixels of at most four of the larger each, one in each half of the 256 bits.
void weighFoursByTwo(const WeighedRow& row, int from, int width) {
    const __m256i rounding = _mm256_set1_epi32(row.halfLevel);
    for (int x = from; x + 2 <= width; x += 2) {
        const __m256i first = weighedFour(row.sums + static_cast<std::size_t>(row.firsts[x]) * 4,
                                          row.spreadWeights + static_cast<std::ptrdiff_t>(x) * 8);
        const __m256i second = weighedFour(row.sums + static_cast<std::size_t>(row.firsts[x + 1]) * 4,
                                           row.spreadWeights + static_cast<std::ptrdiff_t>(x + 1) * 8);
        const __m256i sum = _mm256_add_epi32(_mm256_add_epi32(_mm256_permute2x128_si256(first, second, 0x20),
                                                              _mm256_permute2x128_si256(first, second, 0x31)),
                                             rounding);
        const __m256i levels = _mm256_packs_epi32(_mm256_srai_epi32(sum, kLevelShift), _mm256_setzero_si256());
        const __m256i bytes = _mm256_packus_epi16(levels, levels);
        row.out[x - from] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm256_castsi256_si128(bytes)));
        row.out[x - from + 1] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm256_extracti128_si256(bytes, 1)));
    }
}

}  // namespace

// Four smaller pixels of at most two of the larger each, two in each 256 bits: each pixel's pair in a half, multiplied
// by its weights in one step.
int weighTwosByFour(const WeighedRow& row, int from, int width) {
    const __m256i rounding = _mm256_set1_epi32(row.halfLevel);
    // Packed, the first and third pixels lie at the start of the lower 128 bits, the second and fourth of the upper.
    const __m256i inOrder = _mm256_setr_epi32(0, 4, 1, 5, 0, 0, 0, 0);
    const auto weighed = [&](int x) {
        const __m256i two = _mm256_inserti128_si256(
            _mm256_castsi128_si256(
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(row.sums + std::size_t{row.firsts[x]} * 4))),
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(row.sums + std::size_t{row.firsts[x + 1]} * 4)), 1);
        const __m256i sideBySide = _mm256_unpacklo_epi16(two, _mm256_srli_si256(two, 8));
        const __m256i weights = _mm256_loadu_si256(
            reinterpret_cast<const __m256i*>(row.spreadWeights + static_cast<std::ptrdiff_t>(x) * 4));
        return _mm256_srai_epi32(_mm256_add_epi32(_mm256_madd_epi16(sideBySide, weights), rounding), kLevelShift);
    };
    int x = from;
    for (; x + 4 <= width; x += 4) {
        const __m256i levels = _mm256_packs_epi32(weighed(x), weighed(x + 2));
        const __m256i bytes = _mm256_permutevar8x32_epi32(_mm256_packus_epi16(levels, levels), inOrder);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row.out + (x - from)), _mm256_castsi256_si128(bytes));
    }
    return x;
}

// Two smaller pixels at a time, one in each half of the 256 bits.
int weighByTwo(const WeighedRow& row, int from, int width) {
    if (row.spreadWeights && row.pairs == 1) return weighTwosByFour(row, from, width);
    if (row.spreadWeights) {
        weighFoursByTwo(row, from, width);
        return from + (width - from) / 2 * 2;
    }
    const __m256i rounding = _mm256_set1_epi32(row.halfLevel);
    for (int x = from; x + 2 <= width; x += 2) {
        const std::int16_t* first = row.sums + static_cast<std::size_t>(row.firsts[x]) * 4;
        const std::int16_t* second = row.sums + static_cast<std::size_t>(row.firsts[x + 1]) * 4;
        const std::int32_t* weights = row.pairWeights + static_cast<std::ptrdiff_t>(x) * row.pairs;
        __m256i sum = rounding;
        for (int pair = 0; pair < row.pairs; ++pair) {
            const __m256i two = _mm256_inserti128_si256(
                _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(first + 8 * pair))),
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(second + 8 * pair)), 1);
            const __m256i sideBySide = _mm256_unpacklo_epi16(two, _mm256_srli_si256(two, 8));
            const __m256i pairWeights =
                _mm256_inserti128_si256(_mm256_set1_epi32(weights[pair]), _mm_set1_epi32(weights[row.pairs + pair]), 1);
            sum = _mm256_add_epi32(sum, _mm256_madd_epi16(sideBySide, pairWeights));
        }
        const __m256i levels = _mm256_packs_epi32(_mm256_srai_epi32(sum, kLevelShift), _mm256_setzero_si256());
        const __m256i bytes = _mm256_packus_epi16(levels, levels);
        row.out[x - from] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm256_castsi256_si128(bytes)));
        row.out[x - from + 1] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm256_extracti128_si256(bytes, 1)));
    }
    return from + (width - from) / 2 * 2;
}

}  // namespace engine::reduction
