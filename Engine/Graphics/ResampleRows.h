#pragma once

// The sampler's rows, shared by the files that draw them with vectors of each width. Each of those files is compiled
// for its own processor, so everything here but the plain record of a walk is kept to the file that includes it:
// otherwise the linker could keep one file's encoding of a step for them all.

#include <immintrin.h>

#include <cstdint>

#define ZOZI_INLINE [[gnu::always_inline]] inline
#define ZOZI_INLINE_LAMBDA __attribute__((always_inline))

namespace engine::sampler {

// Fixed point with 16 bits of fraction, and bilinear weights of 7 bits, as the library samples.
inline constexpr std::int64_t kOne = 1 << 16;
inline constexpr int kWeightShift = 16 - 7;
inline constexpr int kWeightMask = (1 << 7) - 1;
inline constexpr int kWholeWeight = 1 << 7;

// What one row's samples need: the picture with its border, how far a step along the row moves in it, and the alpha.
struct Walk {
    const std::uint32_t* source;
    int stride;
    // The picture's own size: the four pixels weighed at (u, v) begin at (floor u + 1, floor v + 1) with the border,
    // and lie with it where those are at most these.
    unsigned width, height;
    std::int64_t du, dv;
    std::uint8_t alpha;
};

// Draws the target pixels `first` to `last` of a row, the first sampled at (u, v).
using RowDrawer = void (*)(const Walk&, std::uint32_t* out, int first, int last, std::int64_t u, std::int64_t v);

// Four pixels at a time and eight, each in a file of its own compiled for the vectors it uses.
void drawRowByFour(const Walk& walk, std::uint32_t* out, int first, int last, std::int64_t u, std::int64_t v);
void drawRowByEight(const Walk& walk, std::uint32_t* out, int first, int last, std::int64_t u, std::int64_t v);

namespace {

ZOZI_INLINE int weightOf(std::int64_t coordinate) {
    return static_cast<int>(coordinate >> kWeightShift) & kWeightMask;
}

// Where the four pixels weighed at (u, v) begin, if they lie with the border. Weighing clear pixels costs less than a
// branch that guesses wrong between a glow's rays.
ZOZI_INLINE const std::uint32_t* quadAt(const Walk& walk, std::int64_t u, std::int64_t v) {
    const auto right = static_cast<unsigned>((u >> 16) + 1), down = static_cast<unsigned>((v >> 16) + 1);
    if (right > walk.width || down > walk.height) return nullptr;
    return walk.source + static_cast<std::ptrdiff_t>(down) * walk.stride + right;
}

// The vertical step of the filter for the two pixels of each row: `upper * (128 - down) + lower * down`, which is at
// most 255 * 128 and so fits a signed 16-bit lane.
ZOZI_INLINE __m128i downwards(__m128i upper, __m128i lower, int down) {
    return _mm_add_epi16(_mm_slli_epi16(upper, 7),
                         _mm_mullo_epi16(_mm_sub_epi16(lower, upper), _mm_set1_epi16(static_cast<short>(down))));
}

// The across step, rounded down as the library does: its channels in four 32-bit lanes.
ZOZI_INLINE __m128i across(__m128i column, int weight) {
    const __m128i pairs = _mm_unpacklo_epi16(column, _mm_srli_si128(column, 8));
    return _mm_srli_epi32(_mm_madd_epi16(pairs, _mm_set1_epi32(weight << 16 | (kWholeWeight - weight))), 14);
}

// Four pixels, two above and two below, weighed into one, its channels in the low four 16-bit lanes.
ZOZI_INLINE __m128i blended(__m128i upper, __m128i lower, int right, int down) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i sum = across(downwards(_mm_unpacklo_epi8(upper, zero), _mm_unpacklo_epi8(lower, zero), down), right);
    return _mm_packs_epi32(sum, sum);
}

// The same for two pixels side by side, each from its own four: the first in the low four lanes, the second above.
ZOZI_INLINE __m128i blendedPair(__m128i upper, __m128i lower, int right, int down, int nextRight, int nextDown) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i first = downwards(_mm_unpacklo_epi8(upper, zero), _mm_unpacklo_epi8(lower, zero), down);
    const __m128i second = downwards(_mm_unpackhi_epi8(upper, zero), _mm_unpackhi_epi8(lower, zero), nextDown);
    return _mm_packs_epi32(across(first, right), across(second, nextRight));
}

// x * y / 255 in each 16-bit lane, rounded as the library rounds it.
ZOZI_INLINE __m128i times(__m128i x, __m128i y) {
    const __m128i product = _mm_add_epi16(_mm_mullo_epi16(x, y), _mm_set1_epi16(0x80));
    return _mm_mulhi_epu16(product, _mm_set1_epi16(0x0101));
}

// Blended pixels at `alpha` over those below them, as many as the low lanes of `below` hold.
ZOZI_INLINE __m128i over(__m128i source, __m128i below, std::uint8_t alpha) {
    const __m128i zero = _mm_setzero_si128();
    if (alpha != 0xff) source = times(source, _mm_set1_epi16(alpha));
    const __m128i opacity =
        _mm_shufflehi_epi16(_mm_shufflelo_epi16(source, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    const __m128i under = times(_mm_unpacklo_epi8(below, zero), _mm_xor_si128(opacity, _mm_set1_epi16(0xff)));
    return _mm_adds_epu8(_mm_packus_epi16(source, zero), _mm_packus_epi16(under, zero));
}

ZOZI_INLINE std::uint32_t over(__m128i source, std::uint32_t below, std::uint8_t alpha) {
    return static_cast<std::uint32_t>(
        _mm_cvtsi128_si32(over(source, _mm_cvtsi32_si128(static_cast<int>(below)), alpha)));
}

ZOZI_INLINE __m128i pairAt(const std::uint32_t* first) {
    return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(first));
}

ZOZI_INLINE void drawOne(const Walk& walk, std::uint32_t* out, std::int64_t u, std::int64_t v) {
    if (const std::uint32_t* upper = quadAt(walk, u, v)) {
        *out = over(blended(pairAt(upper), pairAt(upper + walk.stride), weightOf(u), weightOf(v)), *out, walk.alpha);
    }
}

// Each of `count` samples alone, as where some of them do not lie with the border.
ZOZI_INLINE void drawEach(const Walk& walk, std::uint32_t* out, int count, std::int64_t u, std::int64_t v) {
    for (int k = 0; k < count; ++k, u += walk.du, v += walk.dv) drawOne(walk, out + k, u, v);
}

ZOZI_INLINE void drawRowByTwo(const Walk& walk, std::uint32_t* out, int k, int last, std::int64_t u, std::int64_t v) {
    for (; k < last; k += 2, u += 2 * walk.du, v += 2 * walk.dv) {
        const std::int64_t nextU = u + walk.du, nextV = v + walk.dv;
        const std::uint32_t *upper = quadAt(walk, u, v), *next = quadAt(walk, nextU, nextV);
        if (!upper || !next) {
            drawEach(walk, out + k, 2, u, v);
            continue;
        }
        const __m128i above = _mm_unpacklo_epi64(pairAt(upper), pairAt(next));
        const __m128i below = _mm_unpacklo_epi64(pairAt(upper + walk.stride), pairAt(next + walk.stride));
        const __m128i pixels = blendedPair(above, below, weightOf(u), weightOf(v), weightOf(nextU), weightOf(nextV));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + k), over(pixels, pairAt(out + k), walk.alpha));
    }
    if (k == last) drawOne(walk, out + k, u, v);
}

// The wider paths hold a row's positions in 32-bit lanes, which they fit unless a picture is turned over tens of
// thousands of pixels.
ZOZI_INLINE bool fitsLanes(std::int64_t u, std::int64_t v, const Walk& walk, int count) {
    const auto fits = [](std::int64_t value) { return value >= INT32_MIN && value <= INT32_MAX; };
    return fits(u) && fits(v) && fits(u + count * walk.du) && fits(v + count * walk.dv) && fits(8 * walk.du) &&
           fits(8 * walk.dv);
}

// The steps that are the same on every width of vector, lane by lane, written once with the compiler's vector
// operators, which it turns into the same instructions as the width's own: `Positions` in 32-bit lanes, `Channels` in
// 16-bit ones, both wrapping as the instructions do (only the whole pixels are shifted with their sign). A width's set
// of steps adds those that differ from one width to another.
template <int Pixels>
struct LanewiseSteps {
    static constexpr int kPixels = Pixels;
    // As the processor's own vector types are declared: the positions of `Pixels` pixels, and their channels twice as
    // wide.
    typedef long long Positions __attribute__((vector_size(4 * Pixels)));
    typedef long long Channels __attribute__((vector_size(8 * Pixels)));
    typedef std::int32_t Ints __attribute__((vector_size(4 * Pixels)));
    typedef std::uint32_t Unsigned __attribute__((vector_size(4 * Pixels)));
    typedef std::uint16_t Shorts __attribute__((vector_size(8 * Pixels)));

    ZOZI_INLINE static Positions spread(int value) {
        return (Positions)(Unsigned{} + static_cast<std::uint32_t>(value));
    }
    ZOZI_INLINE static Positions add(Positions x, Positions y) { return (Positions)((Unsigned)x + (Unsigned)y); }
    ZOZI_INLINE static Positions sub(Positions x, Positions y) { return (Positions)((Unsigned)x - (Unsigned)y); }
    ZOZI_INLINE static Positions times(Positions x, Positions y) { return (Positions)((Unsigned)x * (Unsigned)y); }
    ZOZI_INLINE static Positions either(Positions x, Positions y) { return (Positions)((Unsigned)x | (Unsigned)y); }
    ZOZI_INLINE static Positions shiftedUp16(Positions x) { return (Positions)((Unsigned)x << 16); }
    ZOZI_INLINE static Positions wholePixelsOf(Positions fixed) { return (Positions)((Ints)fixed >> 16); }
    ZOZI_INLINE static Positions weightsOf(Positions fixed) {
        return (Positions)(((Unsigned)fixed >> kWeightShift) & static_cast<std::uint32_t>(kWeightMask));
    }

    ZOZI_INLINE static Channels spread16(short value) {
        return (Channels)(Shorts{} + static_cast<std::uint16_t>(value));
    }
    ZOZI_INLINE static Channels add16(Channels x, Channels y) { return (Channels)((Shorts)x + (Shorts)y); }
    ZOZI_INLINE static Channels sub16(Channels x, Channels y) { return (Channels)((Shorts)x - (Shorts)y); }
    ZOZI_INLINE static Channels times16(Channels x, Channels y) { return (Channels)((Shorts)x * (Shorts)y); }
    ZOZI_INLINE static Channels exclusive(Channels x, Channels y) { return (Channels)((Shorts)x ^ (Shorts)y); }
    ZOZI_INLINE static Channels timesWholeWeight(Channels x) { return (Channels)((Shorts)x << 7); }
};

// The steps on channels whose instructions are named alike at each width of 256 bits and more but for their prefix
// (`_mm256_` or `_mm512_`) and the name of the whole vector (`si256` or `si512`), for a width's set of steps to take.
#define ZOZI_CHANNEL_STEPS(Prefix, Whole)                                                        \
    ZOZI_INLINE static Channels highTimes16(Channels x, Channels y) {                            \
        return Prefix##mulhi_epu16(x, y);                                                        \
    }                                                                                            \
    ZOZI_INLINE static Channels addSaturated16(Channels x, Channels y) {                         \
        return Prefix##adds_epu16(x, y);                                                         \
    }                                                                                            \
    ZOZI_INLINE static Channels lowBytesWidened(Channels x) {                                    \
        return Prefix##unpacklo_epi8(x, Prefix##setzero_##Whole());                              \
    }                                                                                            \
    ZOZI_INLINE static Channels highBytesWidened(Channels x) {                                   \
        return Prefix##unpackhi_epi8(x, Prefix##setzero_##Whole());                              \
    }                                                                                            \
    /* Each channel's left and right 16-bit lanes side by side, as madd takes them. */           \
    ZOZI_INLINE static Channels sidesPaired(Channels column) {                                   \
        return Prefix##unpacklo_epi16(column, Prefix##bsrli_epi128(column, 8));                  \
    }                                                                                            \
    /* Rounded down past both weights' bits, as the library does. */                             \
    ZOZI_INLINE static Channels acrossWeighed(Channels pairs, Channels weights) {                \
        return Prefix##srli_epi32(Prefix##madd_epi16(pairs, weights), 14);                       \
    }                                                                                            \
    ZOZI_INLINE static Channels packed32(Channels low, Channels high) {                          \
        return Prefix##packs_epi32(low, high);                                                   \
    }                                                                                            \
    ZOZI_INLINE static Channels opacitiesOf(Channels pixels) {                                   \
        return Prefix##shufflehi_epi16(Prefix##shufflelo_epi16(pixels, _MM_SHUFFLE(3, 3, 3, 3)), \
                                       _MM_SHUFFLE(3, 3, 3, 3));                                 \
    }

// A row `Lanes::kPixels` pixels at a time, as two pixels at a time in each 128-bit part of a vector: the channels of
// pixels 2j and 2j + 1 in part j, in 16-bit lanes, and the pixels' positions in 32-bit lanes of a vector half as wide.
// `Lanes` gives the steps on both kinds of vector for one width, and is compiled for the processor that offers them.
template <class Lanes>
ZOZI_INLINE void drawRowByLanes(const Walk& walk, std::uint32_t* out, int k, int last, std::int64_t u, std::int64_t v) {
    using L = Lanes;
    using Positions = typename L::Positions;
    using Channels = typename L::Channels;
    constexpr int kPixels = L::kPixels;
    if (last - k + 1 >= kPixels && fitsLanes(u, v, walk, last - k + 1)) {
        Positions us =
            L::add(L::spread(static_cast<int>(u)), L::times(L::steps(), L::spread(static_cast<int>(walk.du))));
        Positions vs =
            L::add(L::spread(static_cast<int>(v)), L::times(L::steps(), L::spread(static_cast<int>(walk.dv))));
        const Positions usStep = L::spread(static_cast<int>(kPixels * walk.du));
        const Positions vsStep = L::spread(static_cast<int>(kPixels * walk.dv));
        const Positions one = L::spread(1), wholeWeight = L::spread(kWholeWeight);
        const Positions width = L::spread(static_cast<int>(walk.width));
        const Positions height = L::spread(static_cast<int>(walk.height));
        const Positions stride = L::spread(walk.stride);
        const Channels alpha = L::spread16(walk.alpha), clear = L::spread16(0xff);
        // x * y / 255 in each 16-bit lane, rounded as the library rounds it.
        const Channels round = L::spread16(0x80), divide = L::spread16(0x0101);
        const auto times = [&](Channels x, Channels y)
                               ZOZI_INLINE_LAMBDA { return L::highTimes16(L::add16(L::times16(x, y), round), divide); };
        // The vertical step of the filter, as downwards() takes it, and the across step, as across() takes it.
        const auto column = [&](Channels upper, Channels lower, Channels down) ZOZI_INLINE_LAMBDA {
            return L::add16(L::timesWholeWeight(upper), L::times16(L::sub16(lower, upper), down));
        };
        const auto weighed = [&](Channels column, Channels across)
                                 ZOZI_INLINE_LAMBDA { return L::acrossWeighed(L::sidesPaired(column), across); };
        for (; k + kPixels - 1 <= last; k += kPixels, u += kPixels * walk.du, v += kPixels * walk.dv) {
            const Positions right = L::add(L::wholePixelsOf(us), one), down = L::add(L::wholePixelsOf(vs), one);
            const bool inside = L::allAtMost(right, width, down, height);
            const Positions across = L::weightsOf(us), downward = L::weightsOf(vs);
            us = L::add(us, usStep), vs = L::add(vs, vsStep);
            if (!inside) {
                drawEach(walk, out + k, kPixels, u, v);
                continue;
            }
            const Positions at = L::add(L::times(down, stride), right);
            const Channels above = L::pairsAt(walk.source, at), below = L::pairsAt(walk.source, L::add(at, stride));
            // The down weight in both 16-bit halves of a pixel's lane, and the across weights as madd takes them.
            const Channels downs = L::widened(L::either(downward, L::shiftedUp16(downward)));
            const Channels acrosses = L::widened(L::either(L::shiftedUp16(across), L::sub(wholeWeight, across)));
            const Channels first =
                column(L::lowBytesWidened(above), L::lowBytesWidened(below), L::evenPixelsSpread(downs));
            const Channels second =
                column(L::highBytesWidened(above), L::highBytesWidened(below), L::oddPixelsSpread(downs));
            Channels pixels = L::packed32(weighed(first, L::evenPixelsSpread(acrosses)),
                                          weighed(second, L::oddPixelsSpread(acrosses)));
            if (walk.alpha != 0xff) pixels = times(pixels, alpha);
            const Channels under = times(L::loadWidened(out + k), L::exclusive(L::opacitiesOf(pixels), clear));
            L::storeNarrowed(out + k, L::addSaturated16(pixels, under));
        }
    }
    drawRowByTwo(walk, out, k, last, u, v);
    // The narrower code that follows is slowed by every upper half of a vector left in use.
    _mm256_zeroupper();
}

}  // namespace
}  // namespace engine::sampler
