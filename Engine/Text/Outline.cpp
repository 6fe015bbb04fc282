#include <algorithm>
#include <cmath>
#include <vector>

#include "Engine/Text/Font.h"

namespace engine {
namespace {

constexpr int kFull = 255;

struct Reach {
    int dx, dy;
    // What a covered pixel lends to one this far away: its own coverage, less what lies beyond the reach.
    int lent;
};

// The neighbours that a pixel's coverage reaches, as a cone: full within the reach, fading over one pixel past it.
std::vector<Reach> reachesOf(double radius) {
    std::vector<Reach> reaches;
    const int span = static_cast<int>(std::ceil(radius + 1));
    for (int dy = -span; dy <= span; ++dy) {
        for (int dx = -span; dx <= span; ++dx) {
            const int lent = static_cast<int>(std::lround((radius - std::hypot(dx, dy)) * kFull));
            if (lent > -kFull) reaches.push_back({dx, dy, lent});
        }
    }
    return reaches;
}

// The compiler of release builds turns a loop into vector instructions only when it knows the loop's length, so a row
// is taken in pieces of this many pixels and the rest one by one.
constexpr int kVectorWidth = 16;

template <class Lends>
void lendOver(const unsigned char* __restrict from, unsigned char* __restrict to, int count, Lends lends) {
    int x = 0;
    for (; x + kVectorWidth <= count; x += kVectorWidth) {
        for (int i = 0; i < kVectorWidth; ++i) to[x + i] = std::max(to[x + i], lends(from[x + i]));
    }
    for (; x < count; ++x) to[x] = std::max(to[x], lends(from[x]));
}

// Lends each covered pixel of a row to the pixel at one reach from it, in `to`, where that pixel has less. Byte
// arithmetic that saturates, so that the loops can be vectorised.
void lendRow(const unsigned char* __restrict from, unsigned char* __restrict to, int count, int lent) {
    if (lent >= 0) {
        const auto gain = static_cast<unsigned char>(std::min(lent, kFull));
        const auto room = static_cast<unsigned char>(kFull - gain);
        lendOver(from, to, count, [=](unsigned char covered) -> unsigned char {
            return covered == 0 ? 0 : covered > room ? kFull : covered + gain;
        });
    } else {
        const auto loss = static_cast<unsigned char>(std::min(-lent, kFull));
        lendOver(from, to, count,
                 [=](unsigned char covered) -> unsigned char { return covered > loss ? covered - loss : 0; });
    }
}

// The rows and columns that hold covered pixels, ends excluded; empty when none does. A label's picture leaves room
// around its letters, which need not be visited once per reach.
struct Box {
    int left, top, right, bottom;
};

Box coveredBox(const unsigned char* pixels, int width, int height, int stride) {
    Box box{width, height, 0, 0};
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = pixels + y * stride;
        const auto first = std::find_if(row, row + width, [](unsigned char covered) { return covered != 0; });
        if (first == row + width) continue;
        const auto last = std::find_if(std::make_reverse_iterator(row + width), std::make_reverse_iterator(first),
                                       [](unsigned char covered) { return covered != 0; });
        box.left = std::min(box.left, static_cast<int>(first - row));
        box.right = std::max(box.right, static_cast<int>(last.base() - row));
        box.top = std::min(box.top, y);
        box.bottom = y + 1;
    }
    return box;
}

// The coverage of the shapes grown by the radius, in pixels: each covered pixel lends to its neighbours, and a pixel
// keeps the most that it is lent. Lent one reach at a time over whole rows, which costs a fraction of visiting each
// covered pixel's neighbours in turn.
CairoSurface grown(cairo_surface_t* shapes, double radius) {
    const int width = cairo_image_surface_get_width(shapes), height = cairo_image_surface_get_height(shapes);
    const int stride = cairo_image_surface_get_stride(shapes);
    CairoSurface spread(cairo_image_surface_create(CAIRO_FORMAT_A8, width, height), cairo_surface_destroy);
    const int spreadStride = cairo_image_surface_get_stride(spread.get());
    const unsigned char* in = cairo_image_surface_get_data(shapes);
    unsigned char* out = cairo_image_surface_get_data(spread.get());
    const Box covered = coveredBox(in, width, height, stride);
    for (const auto& [dx, dy, lent] : reachesOf(radius)) {
        // The covered pixels whose neighbour at this reach lies within the picture.
        const int left = std::max(covered.left, -dx), right = std::min(covered.right, width - dx);
        const int top = std::max(covered.top, -dy), bottom = std::min(covered.bottom, height - dy);
        if (left >= right) continue;
        for (int y = top; y < bottom; ++y) {
            lendRow(in + y * stride + left, out + (y + dy) * spreadStride + left + dx, right - left, lent);
        }
    }
    cairo_surface_mark_dirty(spread.get());
    return spread;
}

}  // namespace

CairoSurface coverageOf(cairo_t* context, const std::function<void(cairo_t*)>& drawShapes) {
    cairo_surface_t* target = cairo_get_target(context);
    const int width = cairo_image_surface_get_width(target), height = cairo_image_surface_get_height(target);
    CairoSurface shapes(cairo_image_surface_create(CAIRO_FORMAT_A8, width, height), cairo_surface_destroy);
    {
        const CairoContext onShapes(cairo_create(shapes.get()), cairo_destroy);
        cairo_matrix_t matrix;
        cairo_get_matrix(context, &matrix);
        cairo_set_matrix(onShapes.get(), &matrix);
        drawShapes(onShapes.get());
    }
    cairo_surface_flush(shapes.get());
    return shapes;
}

void paintThrough(cairo_t* context, cairo_surface_t* coverage) {
    cairo_save(context);
    cairo_identity_matrix(context);
    cairo_mask_surface(context, coverage, 0, 0);
    cairo_restore(context);
}

// Growing the shapes' coverage gives what a round-joined stroke under them would, at a fraction of a stroke's cost on
// the many curves of a Chinese glyph.
void drawOutline(cairo_t* context, Outline outline, cairo_surface_t* coverage) {
    const int width = cairo_image_surface_get_width(coverage), height = cairo_image_surface_get_height(coverage);
    if (!outline.isShown() || width <= 0 || height <= 0) return;
    cairo_matrix_t matrix;
    cairo_get_matrix(context, &matrix);
    const double radius = outline.width * std::sqrt(std::abs(matrix.xx * matrix.yy - matrix.xy * matrix.yx));
    const auto spread = grown(coverage, radius);
    cairo_save(context);
    setSourceColor(context, outline.color);
    paintThrough(context, spread.get());
    cairo_restore(context);
}

void drawOutline(cairo_t* context, Outline outline, const std::function<void(cairo_t*)>& drawShapes) {
    if (outline.isShown()) drawOutline(context, outline, coverageOf(context, drawShapes).get());
}

}  // namespace engine
