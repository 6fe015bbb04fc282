#include "Engine/Graphics/SoftwareCanvas.h"

#include <pixman.h>

#include <limits>
#include <list>
#include <optional>

#include "Engine/Graphics/Cairo.h"
#include "Engine/Graphics/ImageCache.h"
#include "Engine/Graphics/Resample.h"
#include "Engine/Graphics/Tint.h"

namespace engine {

using PixmanImage = std::unique_ptr<pixman_image_t, pixman_bool_t (*)(pixman_image_t*)>;
using CairoPattern = std::unique_ptr<cairo_pattern_t, void (*)(cairo_pattern_t*)>;

// A drawing context is dear to make for every frame, so it stays with the image that it draws on while the image's
// storage stays where it was made for.
struct KeptDrawing {
    explicit KeptDrawing(Image& target);

    bool drawsOn(const Image& target) const {
        return target.pixels.data() == storage && target.width == width && target.height == height &&
               strideOf(target) == stride;
    }
    // Back to the state that a new context starts in: nothing clipped, no matrix, a plain source drawn over.
    void startAfresh();

    static int strideOf(const Image& image) { return image.width * static_cast<int>(sizeof(std::uint32_t)); }

    const std::uint32_t* storage;
    int width, height, stride;
    CairoContext context;
    // The same pixels as the library's own image, for composing onto them without it.
    PixmanImage pixels;
    CairoPattern newSource;
};

namespace {

constexpr std::size_t kCopiesPerImage = 12;
constexpr float kMostPixelsToShrinkFinely = 512 * 512;
constexpr float kMostEnlargedTurnedHere = 2;
constexpr std::size_t kEnlargedSizesSeen = 16;
constexpr std::size_t kPatternsPerImage = 8;

struct Look {
    Rect area;
    Size size;
    Color tint;
    bool isGray;
    // With a clear border, for drawing it turned.
    bool isBordered = false;

    bool operator==(const Look&) const = default;
};

// The copies made of one image, the latest used first.
using Copies = std::list<std::pair<Look, ImagePtr>>;

// The library's view of a frame's pixels as a source to draw, filtered as the canvas draws pictures, for the storage
// that it was made over. Making one sets up a surface and a pattern, which cost more than a small picture's drawing.
struct KeptPattern {
    Rect area;
    const std::uint32_t* storage;
    int width, height;
    CairoPattern pattern;
    // The same pixels as the library's own image, made when first drawn without the library.
    PixmanImage picture{nullptr, pixman_image_unref};

    bool shows(const SpriteFrame& frame) const {
        const Image& image = *frame.image;
        return frame.area == area && image.pixels.data() == storage && image.width == width && image.height == height;
    }
};

// What the canvas keeps with an image: its copies, and whether all its pixels are opaque, once that has been asked.
struct Kept {
    Copies copies;
    std::optional<bool> isOpaque;
    // The frames and sizes that it was lately drawn enlarged at, the latest last.
    std::vector<std::pair<Rect, Size>> enlarged;
    // Of an image drawn on: the drawing, once it has been drawn on twice, for a picture drawn once is left alone.
    bool drawnOnBefore = false;
    std::unique_ptr<KeptDrawing> drawing;
    // The frames that the library lately drew, the latest first.
    std::list<KeptPattern> patterns;
};

Kept& keptWith(const Image& image) {
    auto& cache = image.softwareCache;
    if (!cache) cache = std::make_shared<Kept>();
    return *static_cast<Kept*>(cache.get());
}

bool isOpaque(const Image& image) {
    auto& known = keptWith(image).isOpaque;
    if (!known) known = std::ranges::all_of(image.pixels, [](std::uint32_t pixel) { return pixel >> 24 == 0xff; });
    return *known;
}

bool isWhole(float value) {
    return value == std::floor(value);
}

// A picture that lands upright at its own size on whole pixels: every pixel of it falls on one pixel of the canvas.
bool landsPixelForPixel(const SpriteFrame& frame, const Transform& map) {
    const Rect& area = frame.area;
    return map.xx == 1 && map.yy == 1 && map.xy == 0 && map.yx == 0 && isWhole(map.dx) && isWhole(map.dy) &&
           isWhole(area.x) && isWhole(area.y) && isWhole(area.width) && isWhole(area.height) && area.x >= 0 &&
           area.y >= 0 && area.right() <= frame.image->width && area.top() <= frame.image->height;
}

PixmanImage pixmanImageOf(const Image& image) {
    return {pixman_image_create_bits_no_clear(PIXMAN_a8r8g8b8, image.width, image.height,
                                              const_cast<std::uint32_t*>(image.pixels.data()),
                                              image.width * static_cast<int>(sizeof(std::uint32_t))),
            pixman_image_unref};
}

Rect snapped(const Rect& rect) {
    const auto snap = [](float edge) { return std::floor(edge + 0.501f); };
    return {snap(rect.x), snap(rect.y), snap(rect.right()) - snap(rect.x), snap(rect.top()) - snap(rect.y)};
}

KeptPattern& keptPatternOf(const SpriteFrame& frame) {
    auto& patterns = keptWith(*frame.image).patterns;
    const auto found = std::ranges::find_if(patterns, [&](const KeptPattern& kept) { return kept.shows(frame); });
    if (found != patterns.end()) {
        patterns.splice(patterns.begin(), patterns, found);
    } else {
        if (patterns.size() == kPatternsPerImage) patterns.pop_back();
        const Image& image = *frame.image;
        CairoPattern pattern(cairo_pattern_create_for_surface(surfaceOf(image, frame.area).get()),
                             cairo_pattern_destroy);
        cairo_pattern_set_filter(pattern.get(), CAIRO_FILTER_BILINEAR);
        patterns.push_front({frame.area, image.pixels.data(), image.width, image.height, std::move(pattern)});
    }
    return patterns.front();
}

cairo_pattern_t* patternOf(const SpriteFrame& frame) {
    return keptPatternOf(frame).pattern.get();
}

// The frame's pixels as the library's pattern shows them: filtered bilinearly, their edges drawn out.
pixman_image_t* pictureOf(const SpriteFrame& frame) {
    KeptPattern& kept = keptPatternOf(frame);
    if (!kept.picture) {
        cairo_surface_t* surface = nullptr;
        cairo_pattern_get_surface(kept.pattern.get(), &surface);
        kept.picture.reset(pixman_image_create_bits_no_clear(
            PIXMAN_a8r8g8b8, cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface),
            reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface)),
            cairo_image_surface_get_stride(surface)));
        pixman_image_set_filter(kept.picture.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
        pixman_image_set_repeat(kept.picture.get(), PIXMAN_REPEAT_PAD);
    }
    return kept.picture.get();
}

pixman_fixed_t fixed16Of(double value) {
    return static_cast<pixman_fixed_t>(std::llrint(value * 65536));
}

// How the library samples a picture scaled upright, from the target's pixels to the picture's, over the rectangle of
// the target whose middle is (xc, yc): the whole pixels that it takes off the offset, and the rest in fixed point,
// moved so that it agrees with the exact map at that middle.
struct UprightSampling {
    pixman_transform_t transform;
    int x, y;
};

UprightSampling uprightSamplingOf(const cairo_matrix_t& map, double xc, double yc) {
    // The inverse, as the library inverts a scaling.
    double xx = map.xx, yy = map.yy, x0 = -map.x0, y0 = -map.y0;
    if (xx != 1) xx = 1 / xx, x0 *= xx;
    if (yy != 1) yy = 1 / yy, y0 *= yy;
    UprightSampling sampling{{}, 0, 0};
    if (x0 != 0 || y0 != 0) {
        // The point nearest the origin that the map takes to itself or to its mirror, or the offset where none is
        // nearer, as the sampler of turned pictures finds it too.
        double tx = x0, ty = y0, nearest = std::max(std::abs(x0), std::abs(y0));
        for (const int i : {-1, 1}) {
            for (const int j : {-1, 1}) {
                double determinant = (xx + i) * (yy + j);
                if (std::abs(determinant) < std::numeric_limits<double>::epsilon()) continue;
                determinant = 1 / determinant;
                const double x = -x0 * (yy + j) * determinant, y = -y0 * (xx + i) * determinant;
                if (nearest > std::max(std::abs(x), std::abs(y)))
                    nearest = std::max(std::abs(x), std::abs(y)), tx = x, ty = y;
            }
        }
        tx = std::floor(tx), ty = std::floor(ty);
        sampling.x = static_cast<int>(-tx), sampling.y = static_cast<int>(-ty);
        x0 += tx * xx, y0 += ty * yy;
    }
    pixman_transform_t& t = sampling.transform;
    t.matrix[0][0] = fixed16Of(xx), t.matrix[0][2] = fixed16Of(x0);
    t.matrix[1][1] = fixed16Of(yy), t.matrix[1][2] = fixed16Of(y0);
    t.matrix[2][2] = pixman_fixed_1;
    constexpr double kScalingEpsilon = 1.0 / 256;
    if (std::abs(xx * yy * (xx * yy) - 1) < kScalingEpsilon) return sampling;
    const double inverseXx = xx != 1 ? 1 / xx : 1, inverseYy = yy != 1 ? 1 / yy : 1;
    const double inverseX0 = xx != 1 ? -x0 * inverseXx : -x0, inverseY0 = yy != 1 ? -y0 * inverseYy : -y0;
    for (int step = 0; step < 5; ++step) {
        const std::int64_t u = fixed16Of(xc), v = fixed16Of(yc);
        const double x =
            static_cast<double>((t.matrix[0][0] * u + (std::int64_t{t.matrix[0][2]} << 16) + 0x8000) >> 16) / 65536;
        const double y =
            static_cast<double>((t.matrix[1][1] * v + (std::int64_t{t.matrix[1][2]} << 16) + 0x8000) >> 16) / 65536;
        const pixman_fixed_t dx = fixed16Of(xx * (inverseXx * x + inverseX0 - xc));
        const pixman_fixed_t dy = fixed16Of(yy * (inverseYy * y + inverseY0 - yc));
        t.matrix[0][2] -= dx, t.matrix[1][2] -= dy;
        if (dx == 0 && dy == 0) break;
    }
    return sampling;
}

bool isNearlyWhole(double edge) {
    return std::abs(edge - std::round(edge)) < 1.0 / 512;
}

// The map handed to the library. An upright picture placed by the canvas lands on whole pixels, and its scale is taken
// from those edges in full precision: rounded to a float, a scale such as 4/3 moves the samples of a picture placed far
// from the origin by a unit of the library's fixed point, which puts a sample that lies on a weight's step over it,
// unlike a copy kept at that size.
cairo_matrix_t matrixOf(const Transform& map, Size size) {
    cairo_matrix_t matrix{map.xx, map.yx, map.xy, map.yy, map.dx, map.dy};
    if (!map.isAxisAligned()) return matrix;
    const double right = map.dx + double{map.xx} * size.width, bottom = map.dy + double{map.yy} * size.height;
    if (isNearlyWhole(map.dx) && isNearlyWhole(right)) {
        matrix.xx = (std::round(right) - std::round(map.dx)) / size.width;
    }
    if (isNearlyWhole(map.dy) && isNearlyWhole(bottom)) {
        matrix.yy = (std::round(bottom) - std::round(map.dy)) / size.height;
    }
    return matrix;
}

// Draws a frame through the library from `source`, a pattern over its pixels with the filter to draw it with.
void paintFrame(cairo_t* context, const SpriteFrame& frame, const Transform& map, cairo_pattern_t* source,
                double alpha) {
    if (!map.inverse()) return;
    const cairo_matrix_t matrix = matrixOf(map, frame.size());
    const bool isAxisAligned = map.isAxisAligned();
    cairo_pattern_set_extend(source, isAxisAligned ? CAIRO_EXTEND_PAD : CAIRO_EXTEND_NONE);
    cairo_set_matrix(context, &matrix);
    cairo_set_source(context, source);
    if (isAxisAligned && alpha == 1) {
        // Filling the frame's rectangle covers the pixels that painting clipped to it would, without a clip to make.
        cairo_rectangle(context, 0, 0, frame.area.width, frame.area.height);
        cairo_fill(context);
    } else if (isAxisAligned) {
        cairo_save(context);
        cairo_rectangle(context, 0, 0, frame.area.width, frame.area.height);
        cairo_clip(context);
        cairo_paint_with_alpha(context, alpha);
        cairo_restore(context);
    } else {
        cairo_paint_with_alpha(context, alpha);
    }
    cairo_identity_matrix(context);
}

ImagePtr makeCopy(SpriteFrame frame, const Look& look) {
    if (look.size != frame.size()) {
        auto resized = std::make_shared<Image>(look.size.width, look.size.height);
        const auto map = Transform::scaling(look.size.width / frame.area.width, look.size.height / frame.area.height);
        // An enlarged copy is filtered as the picture itself is drawn, so that it lands on the same pixels.
        const bool shrinks = look.size.width <= frame.area.width && look.size.height <= frame.area.height;
        CairoPattern source(cairo_pattern_create_for_surface(surfaceOf(*frame.image, frame.area).get()),
                            cairo_pattern_destroy);
        cairo_pattern_set_filter(source.get(), shrinks ? CAIRO_FILTER_GOOD : CAIRO_FILTER_BILINEAR);
        paintFrame(contextOn(*resized).get(), frame, map, source.get(), 1);
        frame = SpriteFrame(std::move(resized));
    }
    if (look.tint != Colors::White || look.isGray) frame = SpriteFrame(tinted(frame, look.tint, look.isGray));
    return look.isBordered ? withClearBorder(frame) : frame.image;
}

ImagePtr copyOf(const SpriteFrame& frame, const Look& look) {
    auto& copies = keptWith(*frame.image).copies;

    const auto found = std::ranges::find(copies, look, &Copies::value_type::first);
    if (found != copies.end()) {
        copies.splice(copies.begin(), copies, found);
    } else {
        if (copies.size() == kCopiesPerImage) copies.pop_back();
        copies.emplace_front(look, makeCopy(frame, look));
    }
    return copies.front().second;
}

// Filtering samples a side at the same places of the picture wherever it lands on whole pixels only where the
// library's fixed point holds its steps exactly: a side of one pixel, which only repeats, one drawn at its own length,
// or one whose length over its drawn length has few binary digits, as when it is doubled.
bool samplesAlikeAnywhere(float side, float drawn) {
    constexpr long kHalfSteps = 1 << 15;
    if (!isWhole(side) || side < 1) return false;
    return side == 1 || side == drawn || static_cast<long>(side) * kHalfSteps % static_cast<long>(drawn) == 0;
}

// Whether an enlarged frame is kept at the size that it is drawn at, which makes its drawing plain copying. Only an
// upright and untinted one is, whose copy lands on the pixels that drawing the frame itself would give, and only once
// it comes back at that size, so that a picture that grows as it appears makes no copy for each size it passes. One
// grown on a side and shrunk on the other is not: its copy samples the shrunk side at other places than the picture
// drawn itself, so that the first drawing and the later ones would differ.
bool keepsEnlarged(const SpriteFrame& frame, const Transform& unit, const Paint& paint, Size drawn) {
    const bool isUpright = unit.xx > 0 && unit.yy > 0 && unit.xy == 0 && unit.yx == 0;
    const bool growsOnly = drawn.width >= frame.area.width && drawn.height >= frame.area.height;
    if (!isUpright || !growsOnly || paint.isGray || paint.color.r != 0xff || paint.color.g != 0xff ||
        paint.color.b != 0xff || drawn.width * drawn.height > kMostPixelsToShrinkFinely ||
        !samplesAlikeAnywhere(frame.area.width, drawn.width) ||
        !samplesAlikeAnywhere(frame.area.height, drawn.height)) {
        return false;
    }
    auto& seen = keptWith(*frame.image).enlarged;
    const std::pair drawing{frame.area, drawn};
    if (std::ranges::find(seen, drawing) != seen.end()) return true;
    if (seen.size() == kEnlargedSizesSeen) seen.erase(seen.begin());
    seen.push_back(drawing);
    return false;
}

// The size at which to keep a copy of a frame that is drawn at `drawn`.
Size sizeToKeep(const SpriteFrame& frame, const Transform& unit, const Paint& paint, Size drawn) {
    const Size source = frame.size();
    const bool shrinks = drawn.width <= source.width && drawn.height <= source.height;
    const bool keeps =
        shrinks ? drawn.width * drawn.height <= kMostPixelsToShrinkFinely : keepsEnlarged(frame, unit, paint, drawn);
    if (!keeps) return source;
    return {std::max(1.0f, std::round(drawn.width)), std::max(1.0f, std::round(drawn.height))};
}

}  // namespace

KeptDrawing::KeptDrawing(Image& target)
    : storage(target.pixels.data()),
      width(target.width),
      height(target.height),
      stride(strideOf(target)),
      context(contextOn(target)),
      pixels(pixmanImageOf(target)),
      newSource(cairo_pattern_reference(cairo_get_source(context.get())), cairo_pattern_destroy) {}

void KeptDrawing::startAfresh() {
    cairo_t* drawing = context.get();
    cairo_new_path(drawing);
    cairo_reset_clip(drawing);
    cairo_identity_matrix(drawing);
    cairo_set_operator(drawing, CAIRO_OPERATOR_OVER);
    cairo_set_source(drawing, newSource.get());
    // The pixels may have been changed without the library since it last drew on them.
    cairo_surface_mark_dirty(cairo_get_target(drawing));
}

SoftwareCanvas::SoftwareCanvas(Image& target) : m_target(target), m_bounds({}, target.size()) {
    auto& kept = keptWith(target).drawing;
    if (kept && kept->drawsOn(target)) {
        m_drawing = std::move(kept);
        m_drawing->startAfresh();
    } else {
        m_drawing = std::make_unique<KeptDrawing>(target);
    }
}

SoftwareCanvas::~SoftwareCanvas() {
    // Kept only when every clip and group opened on it has been closed, and the library has not refused a step.
    cairo_t* drawing = context();
    const bool isClosed = m_outerBounds.empty() && m_openGroups == 0 && cairo_status(drawing) == CAIRO_STATUS_SUCCESS &&
                          cairo_get_group_target(drawing) == cairo_get_target(drawing);
    Kept& kept = keptWith(m_target);
    if (isClosed && kept.drawnOnBefore) kept.drawing = std::move(m_drawing);
    kept.drawnOnBefore = true;
}

cairo_t* SoftwareCanvas::context() const {
    return m_drawing->context.get();
}

Transform placedOnPixels(const Rect& target, const Transform& transform) {
    const Transform unit = transform * Transform{target.width, 0, 0, -target.height, target.x, target.top()};
    if (unit.xx == 0 && unit.yy == 0) {
        // A quarter turn lands on whole pixels too: the library draws an edge that falls within a pixel otherwise
        // through a clip than without one, so that a picture drawn again in a part only would differ at that edge.
        const Rect box = snapped(unit.boundsOf({0, 0, 1, 1}));
        const float across = std::copysign(box.width, unit.xy), down = std::copysign(box.height, unit.yx);
        return {0, down, across, 0, unit.xy > 0 ? box.x : box.right(), unit.yx > 0 ? box.y : box.top()};
    }
    if (!unit.isAxisAligned()) return unit;
    const Rect box = snapped(unit.boundsOf({0, 0, 1, 1}));
    return {
        std::copysign(box.width, unit.xx), 0, 0, std::copysign(box.height, unit.yy), unit.xx > 0 ? box.x : box.right(),
        unit.yy > 0 ? box.y : box.top()};
}

void SoftwareCanvas::drawFrame(const SpriteFrame& frame, const Rect& target, const Paint& paint) {
    if (!frame || frame.area.isEmpty() || paint.color.a == 0) return;
    // A scene drawn here without the stage still shows the pictures that it asked for this frame.
    if (!frame.image->isDecoded()) ImageCache::getInstance()->decodeWanted();
    if (!frame.image->isDecoded()) return;
    const Transform unit = placedOnPixels(target, paint.transform);
    const Rect box = snapped(unit.boundsOf({0, 0, 1, 1}));
    // Upright, it is drawn within its box; turned, filtering fades its edges out over a pixel of the picture beyond it,
    // which a clip may hold without any of the rest.
    const float pixelAcross = 1 / frame.area.width, pixelDown = 1 / frame.area.height;
    const Rect reach =
        unit.isAxisAligned() ? box : unit.boundsOf({-pixelAcross, -pixelDown, 1 + 2 * pixelAcross, 1 + 2 * pixelDown});
    if (box.isEmpty() || !reach.intersects(m_bounds)) return;

    const Size drawn{std::hypot(unit.xx, unit.yx), std::hypot(unit.xy, unit.yy)};
    Look look{
        frame.area, sizeToKeep(frame, unit, paint, drawn), {paint.color.r, paint.color.g, paint.color.b}, paint.isGray};
    const auto [width, height] = look.size;
    const Transform map{unit.xx / width, unit.yx / width, unit.xy / height, unit.yy / height, unit.dx, unit.dy};
    look.isBordered = isTurnedHere(map);
    const bool isAsItIs = look == Look{frame.area, frame.size(), Colors::White, false};
    const SpriteFrame source = isAsItIs ? SpriteFrame(frame.image, frame.area) : SpriteFrame(copyOf(frame, look));
    if (m_openGroups == 0 && landsPixelForPixel(source, map)) return compose(source, map, paint.color.a);
    if (!look.isBordered) {
        if (m_openGroups == 0 && paint.color.a == 0xff && scaleUpright(source, map)) return;
        paintFrame(context(), source, map, patternOf(source), paint.color.a / 255.0);
        return;
    }
    cairo_surface_t* surface = cairo_get_target(context());
    cairo_surface_flush(surface);
    // A bordered look is always a copy, and withClearBorder() made it.
    drawTurned(static_cast<const BorderedPicture&>(*source.image), map, paint.color.a, m_target, m_bounds);
    cairo_surface_mark_dirty(surface);
}

void SoftwareCanvas::compose(const SpriteFrame& source, const Transform& map, std::uint8_t alpha) {
    const float left = std::max(map.dx, m_bounds.x), top = std::max(map.dy, m_bounds.y);
    const float right = std::min(map.dx + source.area.width, m_bounds.right());
    const float bottom = std::min(map.dy + source.area.height, m_bounds.top());
    if (right <= left || bottom <= top) return;
    // Over an opaque picture's pixels nothing beneath shows, so they are copied rather than blended.
    const bool copies = alpha == 0xff && isOpaque(*source.image);
    const auto picture = pixmanImageOf(*source.image);
    // The library's own solid mask for a drawing's alpha, which it keeps in sixteen bits a channel.
    const pixman_color_t fade{0, 0, 0, static_cast<std::uint16_t>(alpha * 0x101)};
    const PixmanImage mask(alpha == 0xff ? nullptr : pixman_image_create_solid_fill(&fade), pixman_image_unref);
    cairo_surface_t* surface = cairo_get_target(context());
    cairo_surface_flush(surface);
    pixman_image_composite32(copies ? PIXMAN_OP_SRC : PIXMAN_OP_OVER, picture.get(), mask.get(),
                             m_drawing->pixels.get(), static_cast<int>(source.area.x + left - map.dx),
                             static_cast<int>(source.area.y + top - map.dy), 0, 0, static_cast<int>(left),
                             static_cast<int>(top), static_cast<int>(right - left), static_cast<int>(bottom - top));
    cairo_surface_mark_dirty_rectangle(surface, static_cast<int>(left), static_cast<int>(top),
                                       static_cast<int>(right - left), static_cast<int>(bottom - top));
}

bool SoftwareCanvas::scaleUpright(const SpriteFrame& source, const Transform& map) {
    if (!(map.xx > 0 && map.yy > 0 && map.xy == 0 && map.yx == 0)) return false;
    // Where the library's rectangle of the frame lands, which is on whole pixels for a frame placed by the canvas.
    const double left = map.dx, top = map.dy;
    const double right = left + double{map.xx} * source.area.width, bottom = top + double{map.yy} * source.area.height;
    if (!isNearlyWhole(left) || !isNearlyWhole(top) || !isNearlyWhole(right) || !isNearlyWhole(bottom)) return false;
    // The part on the canvas, and of that the part within the clip.
    const int onLeft = std::max(static_cast<int>(std::round(left)), 0);
    const int onTop = std::max(static_cast<int>(std::round(top)), 0);
    const int onRight = std::min(static_cast<int>(std::round(right)), m_target.width);
    const int onBottom = std::min(static_cast<int>(std::round(bottom)), m_target.height);
    const int x1 = std::max(onLeft, static_cast<int>(m_bounds.x)), y1 = std::max(onTop, static_cast<int>(m_bounds.y));
    const int x2 = std::min(onRight, static_cast<int>(m_bounds.right()));
    const int y2 = std::min(onBottom, static_cast<int>(m_bounds.top()));
    if (x2 <= x1 || y2 <= y1) return true;
    // The library lets its rounded map agree with the exact one at the middle of the part that it draws, which moves
    // with the clip, and a sample moved by a unit may take a weight a step over: the middle of the part on the canvas
    // is taken here, so that a picture drawn again in part, clipped to the area that changed, is drawn alike.
    const UprightSampling sampling = uprightSamplingOf(matrixOf(map, source.size()), onLeft + (onRight - onLeft) / 2.0,
                                                       onTop + (onBottom - onTop) / 2.0);
    pixman_image_t* picture = pictureOf(source);
    pixman_image_set_transform(picture, &sampling.transform);
    cairo_surface_t* surface = cairo_get_target(context());
    cairo_surface_flush(surface);
    pixman_image_composite32(PIXMAN_OP_OVER, picture, nullptr, m_drawing->pixels.get(), x1 + sampling.x,
                             y1 + sampling.y, 0, 0, x1, y1, x2 - x1, y2 - y1);
    cairo_surface_mark_dirty_rectangle(surface, x1, y1, x2 - x1, y2 - y1);
    return true;
}

bool SoftwareCanvas::isTurnedHere(const Transform& map) const {
    // Within a masked group the pixels drawn on are the library's own. Quarter turns, as of a frame's sides, and
    // pictures enlarged far, whose edges fade over many pixels, are left to the library, which decides where such
    // an edge ends in ways of its own.
    const bool isQuarterTurn = map.xx == 0 && map.yy == 0;
    const float enlarged = std::max(std::hypot(map.xx, map.yx), std::hypot(map.xy, map.yy));
    return m_openGroups == 0 && !map.isAxisAligned() && !isQuarterTurn && enlarged <= kMostEnlargedTurnedHere;
}

void SoftwareCanvas::fillPolygon(std::span<const Vec2> corners, const Paint& paint) {
    if (paint.color.a == 0) return;
    // Rectangles land on whole pixels, so that neighbours meet without a seam.
    const bool snaps = corners.size() == 4 && paint.transform.isAxisAligned();
    for (const Vec2 corner : corners) {
        const Vec2 pixel = paint.transform(corner);
        cairo_line_to(context(), snaps ? std::round(pixel.x) : pixel.x, snaps ? std::round(pixel.y) : pixel.y);
    }
    setSourceColor(context(), paint.isGray ? grayed(paint.color) : paint.color);
    cairo_fill(context());
}

void SoftwareCanvas::pushClip(const Rect& pixels) {
    const Rect box = snapped(pixels);
    m_outerBounds.push_back(m_bounds);
    const float left = std::max(box.x, m_bounds.x), top = std::max(box.y, m_bounds.y);
    m_bounds = {left, top, std::max(0.0f, std::min(box.right(), m_bounds.right()) - left),
                std::max(0.0f, std::min(box.top(), m_bounds.top()) - top)};
    cairo_save(context());
    cairo_rectangle(context(), box.x, box.y, box.width, box.height);
    cairo_clip(context());
}

void SoftwareCanvas::popClip() {
    if (!m_outerBounds.empty()) {
        m_bounds = m_outerBounds.back();
        m_outerBounds.pop_back();
    }
    cairo_restore(context());
}

void SoftwareCanvas::beginMasked() {
    ++m_openGroups;
    cairo_push_group(context());
}

void SoftwareCanvas::beginMask() {
    cairo_push_group_with_content(context(), CAIRO_CONTENT_ALPHA);
}

void SoftwareCanvas::endMasked() {
    --m_openGroups;
    cairo_pattern_t* mask = cairo_pop_group(context());
    cairo_pop_group_to_source(context());
    cairo_mask(context(), mask);
    cairo_pattern_destroy(mask);
}

}  // namespace engine
