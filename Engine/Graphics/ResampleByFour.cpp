// Compiled for processors with AVX2, and run only on those.

#include "Engine/Graphics/ResampleRows.h"

namespace engine::sampler {
namespace {

// Four pixels a row: their channels in the two halves of a 256-bit vector, their positions in a 128-bit one.
struct FourPixels : LanewiseSteps<4> {
    ZOZI_CHANNEL_STEPS(_mm256_, si256)

    ZOZI_INLINE static Positions steps() { return _mm_setr_epi32(0, 1, 2, 3); }
    ZOZI_INLINE static bool allAtMost(Positions x, Positions xMost, Positions y, Positions yMost) {
        const __m128i both = _mm_and_si128(_mm_cmpeq_epi32(_mm_max_epu32(x, xMost), xMost),
                                           _mm_cmpeq_epi32(_mm_max_epu32(y, yMost), yMost));
        return _mm_movemask_ps(_mm_castsi128_ps(both)) == 0xf;
    }
    // The two pixels from each of the four offsets, in their 64-bit lanes.
    ZOZI_INLINE static Channels pairsAt(const std::uint32_t* source, Positions at) {
        return _mm256_i32gather_epi64(reinterpret_cast<const long long*>(source), at, 4);
    }
    ZOZI_INLINE static Channels widened(Positions x) { return _mm256_castsi128_si256(x); }

    // Pixel 2j's 32-bit lane of positions over the whole of half j, and pixel 2j + 1's.
    ZOZI_INLINE static Channels evenPixelsSpread(Channels x) {
        return _mm256_permutevar8x32_epi32(x, _mm256_setr_epi32(0, 0, 0, 0, 2, 2, 2, 2));
    }
    ZOZI_INLINE static Channels oddPixelsSpread(Channels x) {
        return _mm256_permutevar8x32_epi32(x, _mm256_setr_epi32(1, 1, 1, 1, 3, 3, 3, 3));
    }
    ZOZI_INLINE static Channels loadWidened(const std::uint32_t* pixels) {
        return _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels)));
    }
    // Saturated to bytes, as adding the pixel above to the one below is.
    ZOZI_INLINE static void storeNarrowed(std::uint32_t* pixels, Channels channels) {
        const __m256i packed = _mm256_packus_epi16(channels, _mm256_setzero_si256());
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels),
                         _mm256_castsi256_si128(_mm256_permute4x64_epi64(packed, _MM_SHUFFLE(0, 0, 2, 0))));
    }
};

}  // namespace

void drawRowByFour(const Walk& walk, std::uint32_t* out, int first, int last, std::int64_t u, std::int64_t v) {
    drawRowByLanes<FourPixels>(walk, out, first, last, u, v);
}

}  // namespace engine::sampler
