// Compiled for processors with AVX2, and run only on those.

#include "Engine/Graphics/ResampleRows.h"

namespace engine::sampler {
namespace {

// Four pixels a row: their channels in the two halves of a 256-bit vector, their positions in a 128-bit one.
struct FourPixels {
    static constexpr int kPixels = 4;
    using Positions = __m128i;
    using Channels = __m256i;

    ZOZI_INLINE static Positions spread(int value) { return _mm_set1_epi32(value); }
    ZOZI_INLINE static Positions steps() { return _mm_setr_epi32(0, 1, 2, 3); }
    ZOZI_INLINE static Positions add(Positions x, Positions y) { return _mm_add_epi32(x, y); }
    ZOZI_INLINE static Positions sub(Positions x, Positions y) { return _mm_sub_epi32(x, y); }
    ZOZI_INLINE static Positions times(Positions x, Positions y) { return _mm_mullo_epi32(x, y); }
    ZOZI_INLINE static Positions either(Positions x, Positions y) { return _mm_or_si128(x, y); }
    ZOZI_INLINE static Positions shiftedUp16(Positions x) { return _mm_slli_epi32(x, 16); }
    ZOZI_INLINE static Positions wholePixelsOf(Positions fixed) { return _mm_srai_epi32(fixed, 16); }
    ZOZI_INLINE static Positions weightsOf(Positions fixed) {
        return _mm_and_si128(_mm_srli_epi32(fixed, kWeightShift), _mm_set1_epi32(kWeightMask));
    }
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

    ZOZI_INLINE static Channels spread16(short value) { return _mm256_set1_epi16(value); }
    ZOZI_INLINE static Channels add16(Channels x, Channels y) { return _mm256_add_epi16(x, y); }
    ZOZI_INLINE static Channels sub16(Channels x, Channels y) { return _mm256_sub_epi16(x, y); }
    ZOZI_INLINE static Channels times16(Channels x, Channels y) { return _mm256_mullo_epi16(x, y); }
    ZOZI_INLINE static Channels highTimes16(Channels x, Channels y) { return _mm256_mulhi_epu16(x, y); }
    ZOZI_INLINE static Channels addSaturated16(Channels x, Channels y) { return _mm256_adds_epu16(x, y); }
    ZOZI_INLINE static Channels exclusive(Channels x, Channels y) { return _mm256_xor_si256(x, y); }
    ZOZI_INLINE static Channels timesWholeWeight(Channels x) { return _mm256_slli_epi16(x, 7); }
    ZOZI_INLINE static Channels lowBytesWidened(Channels x) { return _mm256_unpacklo_epi8(x, _mm256_setzero_si256()); }
    ZOZI_INLINE static Channels highBytesWidened(Channels x) { return _mm256_unpackhi_epi8(x, _mm256_setzero_si256()); }
    // Each channel's left and right 16-bit lanes side by side, as madd takes them.
    ZOZI_INLINE static Channels sidesPaired(Channels column) {
        return _mm256_unpacklo_epi16(column, _mm256_bsrli_epi128(column, 8));
    }
    // Rounded down past both weights' bits, as the library does.
    ZOZI_INLINE static Channels acrossWeighed(Channels pairs, Channels weights) {
        return _mm256_srli_epi32(_mm256_madd_epi16(pairs, weights), 14);
    }
    ZOZI_INLINE static Channels packed32(Channels low, Channels high) { return _mm256_packs_epi32(low, high); }
    // Pixel 2j's 32-bit lane of positions over the whole of half j, and pixel 2j + 1's.
    ZOZI_INLINE static Channels evenPixelsSpread(Channels x) {
        return _mm256_permutevar8x32_epi32(x, _mm256_setr_epi32(0, 0, 0, 0, 2, 2, 2, 2));
    }
    ZOZI_INLINE static Channels oddPixelsSpread(Channels x) {
        return _mm256_permutevar8x32_epi32(x, _mm256_setr_epi32(1, 1, 1, 1, 3, 3, 3, 3));
    }
    ZOZI_INLINE static Channels opacitiesOf(Channels pixels) {
        return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(pixels, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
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
