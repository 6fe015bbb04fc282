#include "Engine/Graphics/Resample.h"

#include "Engine/Graphics/ResampleRows.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

namespace engine {
namespace {

using namespace sampler;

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
