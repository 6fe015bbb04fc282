#include "Engine/Graphics/Resample.h"

#include <immintrin.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

namespace engine {
namespace {

// The narrowest path's steps, inlined into the wider ones so that theirs is the only encoding used in them.
#define ZOZI_INLINE [[gnu::always_inline]] inline

// Fixed point with 16 bits of fraction, and bilinear weights of 7 bits, as the library samples.
constexpr std::int64_t kOne = 1 << 16;
constexpr int kWeightShift = 16 - 7;
constexpr int kWeightMask = (1 << 7) - 1;
constexpr int kWholeWeight = 1 << 7;

std::int64_t fixedOf(double value) {
    return std::llrint(value * kOne);
}

// From the target's pixels to the picture's, in the library's fixed point, with 16 bits of fraction.
struct Inverse {
    std::int64_t xx, xy, x0, yx, yy, y0;

    // Where the target pixel (x, y) is sampled: at its middle, less half a pixel, as the filter's corner.
    std::int64_t u(int x, int y) const { return along(xx, xy, x0, x, y); }
    std::int64_t v(int x, int y) const { return along(yx, yy, y0, x, y); }

    static std::int64_t along(std::int64_t a, std::int64_t b, std::int64_t c, int x, int y) {
        const std::int64_t px = (std::int64_t{x} << 16) + kOne / 2, py = (std::int64_t{y} << 16) + kOne / 2;
        return ((a * px + b * py + (c << 16) + kOne / 2) >> 16) - kOne / 2;
    }
};

// The whole pixels that the library takes off a map before rounding it: those of the point nearest the origin that the
// map takes to itself or to its mirror, or of its offset where none is nearer.
Vec2 wholePixelsTaken(double xx, double xy, double x0, double yx, double yy, double y0) {
    double x = x0, y = y0, nearest = std::max(std::abs(x0), std::abs(y0));
    for (const int i : {-1, 1}) {
        for (const int j : {-1, 1}) {
            const double determinant = (xx + i) * (yy + j) - xy * yx;
            if (std::abs(determinant) < std::numeric_limits<double>::epsilon()) continue;
            const double a = (y0 * xy - x0 * (yy + j)) / determinant, b = (x0 * yx - y0 * (xx + i)) / determinant;
            if (std::max(std::abs(a), std::abs(b)) < nearest)
                nearest = std::max(std::abs(a), std::abs(b)), x = a, y = b;
        }
    }
    return {static_cast<float>(std::floor(x)), static_cast<float>(std::floor(y))};
}

// The rounded map drifts from the exact one away from the point where the two agree. The library lets them agree at the
// middle of the rectangle that the picture's samples reach, moved by the whole pixels it took off; the same point is
// taken here, so that a position falls on the same side of a weight's step as there but for a rare last unit. Unlike
// the library's, the point does not depend on the clip, so that a picture drawn again in part is drawn alike.
std::optional<Inverse> inverseOf(const Transform& map, const Rect& reach) {
    const double determinant = double{map.xx} * map.yy - double{map.xy} * map.yx;
    if (!std::isnormal(determinant)) return std::nullopt;
    const double xx = map.yy / determinant, xy = -map.xy / determinant;
    const double yx = -map.yx / determinant, yy = map.xx / determinant;
    const double x0 = -(xx * map.dx + xy * map.dy), y0 = -(yx * map.dx + yy * map.dy);
    const Vec2 whole = wholePixelsTaken(xx, xy, x0, yx, yy, y0);
    const double left = std::floor(reach.x), top = std::floor(reach.y);
    const double anchorX = whole.x + (left + std::ceil(reach.right())) / 2;
    const double anchorY = whole.y + (top + std::ceil(reach.top())) / 2;
    Inverse inverse{fixedOf(xx), fixedOf(xy), 0, fixedOf(yx), fixedOf(yy), 0};
    inverse.x0 = std::llrint((xx * anchorX + xy * anchorY + x0) * kOne - (inverse.xx * anchorX + inverse.xy * anchorY));
    inverse.y0 = std::llrint((yx * anchorX + yy * anchorY + y0) * kOne - (inverse.yx * anchorX + inverse.yy * anchorY));
    return inverse;
}

ZOZI_INLINE int weightOf(std::int64_t coordinate) {
    return static_cast<int>(coordinate >> kWeightShift) & kWeightMask;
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

struct Span {
    int left, top, right, bottom;
    bool isEmpty() const { return right <= left || bottom <= top; }
};

Span within(const Rect& area, const Rect& clip, const Image& target) {
    return {std::max({static_cast<int>(std::floor(area.x)), static_cast<int>(clip.x), 0}),
            std::max({static_cast<int>(std::floor(area.y)), static_cast<int>(clip.y), 0}),
            std::min({static_cast<int>(std::ceil(area.right())), static_cast<int>(clip.right()), target.width}),
            std::min({static_cast<int>(std::ceil(area.top())), static_cast<int>(clip.top()), target.height})};
}

// The first and last steps (from 0) at which `start + k * step` lies in [low, high), widened by one; none when
// `step` is nought and the start lies outside.
bool stepsWithin(std::int64_t start, std::int64_t step, std::int64_t low, std::int64_t high, int& first, int& last) {
    if (step == 0) return start >= low && start < high;
    const double a = double(low - start) / step, b = double(high - start) / step;
    first = std::max(first, static_cast<int>(std::floor(std::min(a, b))) - 1);
    last = std::min(last, static_cast<int>(std::ceil(std::max(a, b))) + 1);
    return true;
}

using Point = std::array<double, 2>;

double cross(const Point& o, const Point& a, const Point& b) {
    return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0]);
}

// The filter's corner (u, v) weighs the pixels from (floor u, floor v) to one beyond both, so it weighs a pixel (p, q)
// that is not clear when it lies in [p - 1, p + 1) x [q - 1, q + 1). The outline holds those squares of each row's
// outermost such pixels, and so those of every one; its corners run so that cross() is positive towards its inside.
std::vector<Point> outlineOfShown(const Image& bordered) {
    std::vector<Point> corners;
    for (int row = 1; row + 1 < bordered.height; ++row) {
        const std::uint32_t* pixels = bordered.pixels.data() + static_cast<std::ptrdiff_t>(row) * bordered.width;
        int from = 1, to = bordered.width - 2;
        while (from <= to && (pixels[from] >> 24) == 0) ++from;
        if (from > to) continue;
        while ((pixels[to] >> 24) == 0) --to;
        // In the frame's pixels, the border left out.
        const double left = from - 2, right = to, top = row - 2, bottom = row;
        corners.insert(corners.end(), {Point{left, top}, Point{left, bottom}, Point{right, top}, Point{right, bottom}});
    }
    if (corners.empty()) return {};
    std::ranges::sort(corners);
    corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
    // Andrew's monotone chain: the lower hull, then the upper.
    std::vector<Point> hull(2 * corners.size());
    std::size_t size = 0;
    for (const Point& corner : corners) {
        while (size >= 2 && cross(hull[size - 2], hull[size - 1], corner) <= 0) --size;
        hull[size++] = corner;
    }
    for (std::size_t i = corners.size() - 1, lower = size + 1; i-- > 0;) {
        while (size >= lower && cross(hull[size - 2], hull[size - 1], corners[i]) <= 0) --size;
        hull[size++] = corners[i];
    }
    hull.resize(size - 1);
    return hull;
}

// The steps k at which the corner `start + k * step` (in pixels) may lie within a convex outline, for rows that all
// step alike: each side bounds k from one end, as a product and a sum per row.
class StepsWithinOutline {
public:
    StepsWithinOutline(std::span<const Point> outline, const Point& step) {
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Point& a = outline[i];
            const Point& b = outline[(i + 1) % outline.size()];
            const double across = b[0] - a[0], down = b[1] - a[1];
            // Within where across * (y - a.y) - down * (x - a.x) >= 0, of which the part in k is `rate * k`.
            const double rate = across * step[1] - down * step[0];
            m_sides.push_back({across, down, down * a[0] - across * a[1], rate == 0 ? 0 : -1 / rate, rate});
        }
    }

    // Narrows [first, last] to those steps, widened by one on either side against rounding; false when none are left.
    bool narrow(const Point& start, int& first, int& last) const {
        double low = first, high = last;
        for (const Side& side : m_sides) {
            const double at = side.across * start[1] - side.down * start[0] + side.offset;
            if (side.rate == 0) {
                if (at < 0) return false;
            } else if (side.rate > 0) {
                low = std::max(low, at * side.inverseRate);
            } else {
                high = std::min(high, at * side.inverseRate);
            }
        }
        first = std::max(first, static_cast<int>(std::floor(low)) - 1);
        last = std::min(last, static_cast<int>(std::ceil(high)) + 1);
        return first <= last;
    }

private:
    struct Side {
        double across, down, offset, inverseRate, rate;
    };
    std::vector<Side> m_sides;
};

// A frame later the picture has left the caches, and the rows walked aslant are not fetched ahead by themselves: asking
// for the whole of it at once lets its fetches overlap rather than wait one after another as the rows reach them. A
// picture too large for a core's own cache would push its first rows out again.
void fetchAhead(const BorderedPicture& bordered) {
    constexpr std::size_t kCacheLine = 64, kMostFetchedAhead = 512 << 10;
    const auto* bytes = reinterpret_cast<const char*>(bordered.pixels.data());
    const std::size_t size = bordered.pixels.size() * sizeof(std::uint32_t);
    if (size > kMostFetchedAhead) return;
    for (std::size_t at = 0; at < size; at += kCacheLine) __builtin_prefetch(bytes + at, 0, 2);
}

// What one row's samples need: the picture with its border, how far a step along the row moves in it, and the alpha.
struct Walk {
    const std::uint32_t* source;
    int stride;
    // The picture's own size: the four pixels weighed at (u, v) begin at (floor u + 1, floor v + 1) with the border,
    // and lie with it where those are at most these.
    unsigned width, height;
    std::int64_t du, dv;
    std::uint8_t alpha;

    // Where the four pixels weighed at (u, v) begin, if they lie with the border. Weighing clear pixels costs less
    // than a branch that guesses wrong between a glow's rays.
    ZOZI_INLINE const std::uint32_t* quadAt(std::int64_t u, std::int64_t v) const {
        const auto right = static_cast<unsigned>((u >> 16) + 1), down = static_cast<unsigned>((v >> 16) + 1);
        if (right > width || down > height) return nullptr;
        return source + static_cast<std::ptrdiff_t>(down) * stride + right;
    }
};

// Draws the target pixels `first` to `last` of a row, the first sampled at (u, v).
using RowDrawer = void (*)(const Walk&, std::uint32_t* out, int first, int last, std::int64_t u, std::int64_t v);

ZOZI_INLINE void drawOne(const Walk& walk, std::uint32_t* out, std::int64_t u, std::int64_t v) {
    if (const std::uint32_t* upper = walk.quadAt(u, v)) {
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
        const std::uint32_t *upper = walk.quadAt(u, v), *next = walk.quadAt(nextU, nextV);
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
bool fitsLanes(std::int64_t u, std::int64_t v, const Walk& walk, int count) {
    const auto fits = [](std::int64_t value) {
        return value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max();
    };
    return fits(u) && fits(v) && fits(u + count * walk.du) && fits(v + count * walk.dv) && fits(8 * walk.du) &&
           fits(8 * walk.dv);
}

#define ZOZI_FOUR_PIXELS __attribute__((target("avx2")))

// Four pixels at a time, as two pixels at a time in each half of the vector: the lanes of pixel `2j` and `2j + 1` in
// half `j`.
ZOZI_FOUR_PIXELS void drawRowByFour(const Walk& walk, std::uint32_t* out, int k, int last, std::int64_t u,
                                    std::int64_t v) {
    if (last - k + 1 >= 4 && fitsLanes(u, v, walk, last - k + 1)) {
        const __m128i steps = _mm_setr_epi32(0, 1, 2, 3);
        __m128i us = _mm_add_epi32(_mm_set1_epi32(static_cast<int>(u)),
                                   _mm_mullo_epi32(steps, _mm_set1_epi32(static_cast<int>(walk.du))));
        __m128i vs = _mm_add_epi32(_mm_set1_epi32(static_cast<int>(v)),
                                   _mm_mullo_epi32(steps, _mm_set1_epi32(static_cast<int>(walk.dv))));
        const __m128i usStep = _mm_set1_epi32(static_cast<int>(4 * walk.du));
        const __m128i vsStep = _mm_set1_epi32(static_cast<int>(4 * walk.dv));
        const __m128i one = _mm_set1_epi32(1), weightMask = _mm_set1_epi32(kWeightMask);
        const __m128i width = _mm_set1_epi32(static_cast<int>(walk.width));
        const __m128i height = _mm_set1_epi32(static_cast<int>(walk.height));
        const __m128i stride = _mm_set1_epi32(walk.stride);
        const __m256i evens = _mm256_setr_epi32(0, 0, 0, 0, 2, 2, 2, 2),
                      odds = _mm256_setr_epi32(1, 1, 1, 1, 3, 3, 3, 3);
        const __m256i zero = _mm256_setzero_si256(), round = _mm256_set1_epi16(0x80),
                      divide = _mm256_set1_epi16(0x0101);
        const __m256i alpha = _mm256_set1_epi16(walk.alpha), clear = _mm256_set1_epi16(0xff);
        const auto* source = reinterpret_cast<const long long*>(walk.source);
        const auto times = [&](__m256i x, __m256i y) ZOZI_FOUR_PIXELS {
            return _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_mullo_epi16(x, y), round), divide);
        };
        for (; k + 3 <= last; k += 4, u += 4 * walk.du, v += 4 * walk.dv) {
            const __m128i right = _mm_add_epi32(_mm_srai_epi32(us, 16), one);
            const __m128i down = _mm_add_epi32(_mm_srai_epi32(vs, 16), one);
            const __m128i inside = _mm_and_si128(_mm_cmpeq_epi32(_mm_max_epu32(right, width), width),
                                                 _mm_cmpeq_epi32(_mm_max_epu32(down, height), height));
            const __m128i across = _mm_and_si128(_mm_srli_epi32(us, kWeightShift), weightMask);
            const __m128i downward = _mm_and_si128(_mm_srli_epi32(vs, kWeightShift), weightMask);
            us = _mm_add_epi32(us, usStep), vs = _mm_add_epi32(vs, vsStep);
            if (_mm_movemask_ps(_mm_castsi128_ps(inside)) != 0xf) {
                drawEach(walk, out + k, 4, u, v);
                continue;
            }
            const __m128i at = _mm_add_epi32(_mm_mullo_epi32(down, stride), right);
            const __m256i above = _mm256_i32gather_epi64(source, at, 4);
            const __m256i below = _mm256_i32gather_epi64(source, _mm_add_epi32(at, stride), 4);
            // The down weight in every 16-bit lane of a pixel's, and the across weights as madd takes them.
            const __m256i downs = _mm256_castsi128_si256(_mm_or_si128(downward, _mm_slli_epi32(downward, 16)));
            const __m256i acrosses = _mm256_castsi128_si256(
                _mm_or_si128(_mm_slli_epi32(across, 16), _mm_sub_epi32(_mm_set1_epi32(kWholeWeight), across)));
            const auto column = [&](__m256i upper, __m256i lower, __m256i down) ZOZI_FOUR_PIXELS {
                return _mm256_add_epi16(_mm256_slli_epi16(upper, 7),
                                        _mm256_mullo_epi16(_mm256_sub_epi16(lower, upper), down));
            };
            const auto weighed = [&](__m256i column, __m256i across) ZOZI_FOUR_PIXELS {
                const __m256i pairs = _mm256_unpacklo_epi16(column, _mm256_bsrli_epi128(column, 8));
                return _mm256_srli_epi32(_mm256_madd_epi16(pairs, across), 14);
            };
            const __m256i first = column(_mm256_unpacklo_epi8(above, zero), _mm256_unpacklo_epi8(below, zero),
                                         _mm256_permutevar8x32_epi32(downs, evens));
            const __m256i second = column(_mm256_unpackhi_epi8(above, zero), _mm256_unpackhi_epi8(below, zero),
                                          _mm256_permutevar8x32_epi32(downs, odds));
            __m256i pixels = _mm256_packs_epi32(weighed(first, _mm256_permutevar8x32_epi32(acrosses, evens)),
                                                weighed(second, _mm256_permutevar8x32_epi32(acrosses, odds)));
            if (walk.alpha != 0xff) pixels = times(pixels, alpha);
            const __m256i opacity = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(pixels, _MM_SHUFFLE(3, 3, 3, 3)),
                                                           _MM_SHUFFLE(3, 3, 3, 3));
            const __m256i under = times(_mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<__m128i*>(out + k))),
                                        _mm256_xor_si256(opacity, clear));
            const __m256i packed = _mm256_packus_epi16(_mm256_adds_epu16(pixels, under), zero);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + k),
                             _mm256_castsi256_si128(_mm256_permute4x64_epi64(packed, _MM_SHUFFLE(0, 0, 2, 0))));
        }
    }
    drawRowByTwo(walk, out, k, last, u, v);
    // The narrower code that follows is slowed by every upper half of a vector left in use.
    _mm256_zeroupper();
}

#define ZOZI_EIGHT_PIXELS __attribute__((target("avx2,avx512f,avx512bw,avx512vl")))

// Eight pixels at a time, as two pixels at a time in each quarter of the vector.
ZOZI_EIGHT_PIXELS void drawRowByEight(const Walk& walk, std::uint32_t* out, int k, int last, std::int64_t u,
                                      std::int64_t v) {
    if (last - k + 1 >= 8 && fitsLanes(u, v, walk, last - k + 1)) {
        const __m256i steps = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
        __m256i us = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(u)),
                                      _mm256_mullo_epi32(steps, _mm256_set1_epi32(static_cast<int>(walk.du))));
        __m256i vs = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(v)),
                                      _mm256_mullo_epi32(steps, _mm256_set1_epi32(static_cast<int>(walk.dv))));
        const __m256i usStep = _mm256_set1_epi32(static_cast<int>(8 * walk.du));
        const __m256i vsStep = _mm256_set1_epi32(static_cast<int>(8 * walk.dv));
        const __m256i one = _mm256_set1_epi32(1), weightMask = _mm256_set1_epi32(kWeightMask);
        const __m256i width = _mm256_set1_epi32(static_cast<int>(walk.width));
        const __m256i height = _mm256_set1_epi32(static_cast<int>(walk.height));
        const __m256i stride = _mm256_set1_epi32(walk.stride);
        // Pixel 2j's 16-bit lanes in quarter j, and pixel 2j + 1's.
        const __m512i evenWords = _mm512_set_epi16(12, 12, 12, 12, 12, 12, 12, 12, 8, 8, 8, 8, 8, 8, 8, 8, 4, 4, 4, 4,
                                                   4, 4, 4, 4, 0, 0, 0, 0, 0, 0, 0, 0);
        const __m512i oddWords = _mm512_add_epi16(evenWords, _mm512_set1_epi16(2));
        const __m512i evens = _mm512_setr_epi32(0, 0, 0, 0, 2, 2, 2, 2, 4, 4, 4, 4, 6, 6, 6, 6);
        const __m512i odds = _mm512_add_epi32(evens, _mm512_set1_epi32(1));
        const __m512i zero = _mm512_setzero_si512(), round = _mm512_set1_epi16(0x80),
                      divide = _mm512_set1_epi16(0x0101);
        const __m512i alpha = _mm512_set1_epi16(walk.alpha), clear = _mm512_set1_epi16(0xff);
        const auto times = [&](__m512i x, __m512i y) ZOZI_EIGHT_PIXELS {
            return _mm512_mulhi_epu16(_mm512_add_epi16(_mm512_mullo_epi16(x, y), round), divide);
        };
        for (; k + 7 <= last; k += 8, u += 8 * walk.du, v += 8 * walk.dv) {
            const __m256i right = _mm256_add_epi32(_mm256_srai_epi32(us, 16), one);
            const __m256i down = _mm256_add_epi32(_mm256_srai_epi32(vs, 16), one);
            const __mmask8 inside = _mm256_cmple_epu32_mask(right, width) & _mm256_cmple_epu32_mask(down, height);
            const __m256i across = _mm256_and_si256(_mm256_srli_epi32(us, kWeightShift), weightMask);
            const __m256i downward = _mm256_and_si256(_mm256_srli_epi32(vs, kWeightShift), weightMask);
            us = _mm256_add_epi32(us, usStep), vs = _mm256_add_epi32(vs, vsStep);
            if (inside != 0xff) {
                drawEach(walk, out + k, 8, u, v);
                continue;
            }
            const __m256i at = _mm256_add_epi32(_mm256_mullo_epi32(down, stride), right);
            const __m512i above = _mm512_i32gather_epi64(at, walk.source, 4);
            const __m512i below = _mm512_i32gather_epi64(_mm256_add_epi32(at, stride), walk.source, 4);
            const __m512i downs = _mm512_castsi256_si512(downward);
            const __m512i acrosses = _mm512_castsi256_si512(_mm256_or_si256(
                _mm256_slli_epi32(across, 16), _mm256_sub_epi32(_mm256_set1_epi32(kWholeWeight), across)));
            const auto column = [&](__m512i upper, __m512i lower, __m512i down) ZOZI_EIGHT_PIXELS {
                return _mm512_add_epi16(_mm512_slli_epi16(upper, 7),
                                        _mm512_mullo_epi16(_mm512_sub_epi16(lower, upper), down));
            };
            const auto weighed = [&](__m512i column, __m512i across) ZOZI_EIGHT_PIXELS {
                const __m512i pairs = _mm512_unpacklo_epi16(column, _mm512_bsrli_epi128(column, 8));
                return _mm512_srli_epi32(_mm512_madd_epi16(pairs, across), 14);
            };
            const __m512i first = column(_mm512_unpacklo_epi8(above, zero), _mm512_unpacklo_epi8(below, zero),
                                         _mm512_permutexvar_epi16(evenWords, downs));
            const __m512i second = column(_mm512_unpackhi_epi8(above, zero), _mm512_unpackhi_epi8(below, zero),
                                          _mm512_permutexvar_epi16(oddWords, downs));
            __m512i pixels = _mm512_packs_epi32(weighed(first, _mm512_permutexvar_epi32(evens, acrosses)),
                                                weighed(second, _mm512_permutexvar_epi32(odds, acrosses)));
            if (walk.alpha != 0xff) pixels = times(pixels, alpha);
            const __m512i opacity = _mm512_shufflehi_epi16(_mm512_shufflelo_epi16(pixels, _MM_SHUFFLE(3, 3, 3, 3)),
                                                           _MM_SHUFFLE(3, 3, 3, 3));
            const __m512i under = times(_mm512_cvtepu8_epi16(_mm256_loadu_si256(reinterpret_cast<__m256i*>(out + k))),
                                        _mm512_xor_si512(opacity, clear));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + k),
                                _mm512_cvtusepi16_epi8(_mm512_adds_epu16(pixels, under)));
        }
    }
    drawRowByTwo(walk, out, k, last, u, v);
    _mm256_zeroupper();
}

RowDrawer rowDrawerOf(SamplerWidth width) {
    switch (width) {
        case SamplerWidth::EightPixels: return drawRowByEight;
        case SamplerWidth::FourPixels: return drawRowByFour;
        case SamplerWidth::TwoPixels: break;
    }
    return drawRowByTwo;
}

}  // namespace

std::span<const SamplerWidth> samplerWidthsOffered() {
    static const std::vector<SamplerWidth> offered = [] {
        std::vector widths{SamplerWidth::TwoPixels};
        __builtin_cpu_init();
        if (__builtin_cpu_supports("avx2")) widths.push_back(SamplerWidth::FourPixels);
        if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
            __builtin_cpu_supports("avx512vl")) {
            widths.push_back(SamplerWidth::EightPixels);
        }
        return widths;
    }();
    return offered;
}

std::shared_ptr<BorderedPicture> withClearBorder(const SpriteFrame& frame) {
    const Image& image = *frame.image;
    const int x = std::clamp<int>(frame.area.x, 0, image.width), y = std::clamp<int>(frame.area.y, 0, image.height);
    const int width = std::clamp<int>(frame.area.width, 0, image.width - x);
    const int height = std::clamp<int>(frame.area.height, 0, image.height - y);
    auto copy = std::make_shared<BorderedPicture>(width + 2, height + 2);
    for (int row = 0; row < height; ++row) {
        const auto first = image.pixels.begin() + static_cast<std::ptrdiff_t>(y + row) * image.width + x;
        std::copy(first, first + width, copy->pixels.begin() + static_cast<std::ptrdiff_t>(row + 1) * copy->width + 1);
    }
    copy->outline = outlineOfShown(*copy);
    return copy;
}

void drawTurned(const BorderedPicture& bordered, const Transform& map, std::uint8_t alpha, Image& target,
                const Rect& clip) {
    drawTurned(bordered, map, alpha, target, clip, samplerWidthsOffered().back());
}

void drawTurned(const BorderedPicture& bordered, const Transform& map, std::uint8_t alpha, Image& target,
                const Rect& clip, SamplerWidth vectorWidth) {
    const int width = bordered.width - 2, height = bordered.height - 2;
    if (width <= 0 || height <= 0) return;
    // Filtering fades the edges out over a pixel of the picture beyond them, and a pixel of the target more.
    const Rect faded = map.boundsOf({-1, -1, width + 2.0f, height + 2.0f});
    const Span span = within({faded.x - 1, faded.y - 1, faded.width + 2, faded.height + 2}, clip, target);
    const auto inverse = inverseOf(map, map.boundsOf({-0.5f, -0.5f, width + 1.0f, height + 1.0f}));
    if (span.isEmpty() || !inverse) return;

    const auto inPixels = [](std::int64_t fixed) { return static_cast<double>(fixed) / kOne; };
    std::optional<StepsWithinOutline> outline;
    if (!bordered.outline.empty())
        outline.emplace(bordered.outline, Point{inPixels(inverse->xx), inPixels(inverse->yx)});
    const Walk walk{bordered.pixels.data(),
                    bordered.width,
                    static_cast<unsigned>(width),
                    static_cast<unsigned>(height),
                    inverse->xx,
                    inverse->yx,
                    alpha};
    const RowDrawer drawRow = rowDrawerOf(vectorWidth);
    fetchAhead(bordered);
    for (int y = span.top; y < span.bottom; ++y) {
        std::int64_t u = inverse->u(span.left, y), v = inverse->v(span.left, y);
        // Only where some of the four pixels weighed lie within the picture.
        int first = 0, last = span.right - span.left - 1;
        if (!stepsWithin(u, inverse->xx, -kOne, width * kOne, first, last) ||
            !stepsWithin(v, inverse->yx, -kOne, height * kOne, first, last) || last < first) {
            continue;
        }
        if (outline && !outline->narrow({inPixels(u), inPixels(v)}, first, last)) continue;
        std::uint32_t* out = target.pixels.data() + static_cast<std::ptrdiff_t>(y) * target.width + span.left;
        drawRow(walk, out, first, last, u + first * inverse->xx, v + first * inverse->yx);
    }
}

}  // namespace engine
