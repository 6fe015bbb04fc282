// Compiled for processors with AVX-512 (its foundation, byte and word, and vector length parts), and run only on those.

#include "Engine/Graphics/ResampleRows.h"

namespace engine::sampler {
namespace {

// Eight pixels a row: their channels in the four quarters of a 512-bit vector, their positions in a 256-bit one.
struct EightPixels {
    static constexpr int kPixels = 8;
    using Positions = __m256i;
    using Channels = __m512i;

    ZOZI_INLINE static Positions spread(int value) { return _mm256_set1_epi32(value); }
    ZOZI_INLINE static Positions steps() { return _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7); }
    ZOZI_INLINE static Positions add(Positions x, Positions y) { return _mm256_add_epi32(x, y); }
    ZOZI_INLINE static Positions sub(Positions x, Positions y) { return _mm256_sub_epi32(x, y); }
    ZOZI_INLINE static Positions times(Positions x, Positions y) { return _mm256_mullo_epi32(x, y); }
    ZOZI_INLINE static Positions either(Positions x, Positions y) { return _mm256_or_si256(x, y); }
    ZOZI_INLINE static Positions shiftedUp16(Positions x) { return _mm256_slli_epi32(x, 16); }
    ZOZI_INLINE static Positions wholePixelsOf(Positions fixed) { return _mm256_srai_epi32(fixed, 16); }
    ZOZI_INLINE static Positions weightsOf(Positions fixed) {
        return _mm256_and_si256(_mm256_srli_epi32(fixed, kWeightShift), _mm256_set1_epi32(kWeightMask));
    }
    ZOZI_INLINE static bool allAtMost(Positions x, Positions xMost, Positions y, Positions yMost) {
        return (_mm256_cmple_epu32_mask(x, xMost) & _mm256_cmple_epu32_mask(y, yMost)) == 0xff;
    }
    // The two pixels from each of the eight offsets, in their 64-bit lanes.
    ZOZI_INLINE static Channels pairsAt(const std::uint32_t* source, Positions at) {
        return _mm512_i32gather_epi64(at, source, 4);
    }
    ZOZI_INLINE static Channels widened(Positions x) { return _mm512_castsi256_si512(x); }

    ZOZI_INLINE static Channels spread16(short value) { return _mm512_set1_epi16(value); }
    ZOZI_INLINE static Channels add16(Channels x, Channels y) { return _mm512_add_epi16(x, y); }
    ZOZI_INLINE static Channels sub16(Channels x, Channels y) { return _mm512_sub_epi16(x, y); }
    ZOZI_INLINE static Channels times16(Channels x, Channels y) { return _mm512_mullo_epi16(x, y); }
    ZOZI_INLINE static Channels highTimes16(Channels x, Channels y) { return _mm512_mulhi_epu16(x, y); }
    ZOZI_INLINE static Channels addSaturated16(Channels x, Channels y) { return _mm512_adds_epu16(x, y); }
    ZOZI_INLINE static Channels exclusive(Channels x, Channels y) { return _mm512_xor_si512(x, y); }
    ZOZI_INLINE static Channels timesWholeWeight(Channels x) { return _mm512_slli_epi16(x, 7); }
    ZOZI_INLINE static Channels lowBytesWidened(Channels x) { return _mm512_unpacklo_epi8(x, _mm512_setzero_si512()); }
    ZOZI_INLINE static Channels highBytesWidened(Channels x) { return _mm512_unpackhi_epi8(x, _mm512_setzero_si512()); }
    // Each channel's left and right 16-bit lanes side by side, as madd takes them.
    ZOZI_INLINE static Channels sidesPaired(Channels column) {
        return _mm512_unpacklo_epi16(column, _mm512_bsrli_epi128(column, 8));
    }
    // Rounded down past both weights' bits, as the library does.
    ZOZI_INLINE static Channels acrossWeighed(Channels pairs, Channels weights) {
        return _mm512_srli_epi32(_mm512_madd_epi16(pairs, weights), 14);
    }
    ZOZI_INLINE static Channels packed32(Channels low, Channels high) { return _mm512_packs_epi32(low, high); }
    // Pixel 2j's 32-bit lane of positions over the whole of quarter j, and pixel 2j + 1's.
    ZOZI_INLINE static Channels evenPixelsSpread(Channels x) {
        return _mm512_permutexvar_epi32(_mm512_setr_epi32(0, 0, 0, 0, 2, 2, 2, 2, 4, 4, 4, 4, 6, 6, 6, 6), x);
    }
    ZOZI_INLINE static Channels oddPixelsSpread(Channels x) {
        return _mm512_permutexvar_epi32(_mm512_setr_epi32(1, 1, 1, 1, 3, 3, 3, 3, 5, 5, 5, 5, 7, 7, 7, 7), x);
    }
    ZOZI_INLINE static Channels opacitiesOf(Channels pixels) {
        return _mm512_shufflehi_epi16(_mm512_shufflelo_epi16(pixels, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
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
