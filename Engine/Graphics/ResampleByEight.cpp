// Compiled for processors with AVX-512 (its foundation, byte and word, and vector length parts), and run only on those.

#include "Engine/Graphics/ResampleRows.h"

namespace engine::sampler {
namespace {

// Eight pixels a row: their channels in the four quarters of a 512-bit vector, their positions in a 256-bit one.
struct EightPixels : LanewiseSteps<8> {
    ZOZI_CHANNEL_STEPS(_mm512_, si512)

    ZOZI_INLINE static Positions steps() { return _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7); }
    ZOZI_INLINE static bool allAtMost(Positions x, Positions xMost, Positions y, Positions yMost) {
        return (_mm256_cmple_epu32_mask(x, xMost) & _mm256_cmple_epu32_mask(y, yMost)) == 0xff;
    }
    // The two pixels from each of the eight offsets, in their 64-bit lanes.
    ZOZI_INLINE static Channels pairsAt(const std::uint32_t* source, Positions at) {
        return _mm512_i32gather_epi64(at, source, 4);
    }
    ZOZI_INLINE static Channels widened(Positions x) { return _mm512_castsi256_si512(x); }

    // Pixel 2j's 32-bit lane of positions over the whole of quarter j, and pixel 2j + 1's.
    ZOZI_INLINE static Channels evenPixelsSpread(Channels x) {
        return _mm512_permutexvar_epi32(_mm512_setr_epi32(0, 0, 0, 0, 2, 2, 2, 2, 4, 4, 4, 4, 6, 6, 6, 6), x);
    }
    ZOZI_INLINE static Channels oddPixelsSpread(Channels x) {
        return _mm512_permutexvar_epi32(_mm512_setr_epi32(1, 1, 1, 1, 3, 3, 3, 3, 5, 5, 5, 5, 7, 7, 7, 7), x);
    }
    ZOZI_INLINE static Channels loadWidened(const std::uint32_t* pixels) {
        return _mm512_cvtepu8_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixels)));
    }
    // Saturated to bytes, as adding the pixel above to the one below is.
    ZOZI_INLINE static void storeNarrowed(std::uint32_t* pixels, Channels channels) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(pixels), _mm512_cvtusepi16_epi8(channels));
    }
};

}  // namespace

void drawRowByEight(const Walk& walk, std::uint32_t* out, int first, int last, std::int64_t u, std::int64_t v) {
    drawRowByLanes<EightPixels>(walk, out, first, last, u, v);
}

}  // namespace engine::sampler
