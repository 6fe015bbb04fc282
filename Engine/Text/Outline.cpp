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

// The coverage of the shapes grown by the radius, in pixels. Each covered pixel lends to its neighbours; one deep
// inside lends nothing that its neighbours do not, and only keeps its own place covered.
CairoSurface grown(cairo_surface_t* shapes, double radius) {
    const int width = cairo_image_surface_get_width(shapes), height = cairo_image_surface_get_height(shapes);
    const int stride = cairo_image_surface_get_stride(shapes);
    CairoSurface spread(cairo_image_surface_create(CAIRO_FORMAT_A8, width, height), cairo_surface_destroy);
    const int spreadStride = cairo_image_surface_get_stride(spread.get());
    const unsigned char* in = cairo_image_surface_get_data(shapes);
    unsigned char* out = cairo_image_surface_get_data(spread.get());
    const auto reaches = reachesOf(radius);
    const int span = static_cast<int>(std::ceil(radius + 1));
    const auto isFull = [&](int x, int y) {
        return x >= 0 && x < width && y >= 0 && y < height && in[y * stride + x] == kFull;
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int covered = in[y * stride + x];
            if (covered == 0) continue;
            unsigned char* here = out + y * spreadStride + x;
            if (covered == kFull && isFull(x - 1, y) && isFull(x + 1, y) && isFull(x, y - 1) && isFull(x, y + 1) &&
                isFull(x - 1, y - 1) && isFull(x + 1, y - 1) && isFull(x - 1, y + 1) && isFull(x + 1, y + 1)) {
                *here = kFull;
                continue;
            }
            const bool isInside = x >= span && x < width - span && y >= span && y < height - span;
            for (const auto& [dx, dy, lent] : reaches) {
                if (!isInside && (x + dx < 0 || x + dx >= width || y + dy < 0 || y + dy >= height)) continue;
                unsigned char& pixel = here[dy * spreadStride + dx];
                pixel = static_cast<unsigned char>(std::max<int>(pixel, std::min(kFull, covered + lent)));
            }
        }
    }
    cairo_surface_mark_dirty(spread.get());
    return spread;
}

}  // namespace

// Growing the shapes' coverage gives what a round-joined stroke under them would, at a fraction of a stroke's cost on
// the many curves of a Chinese glyph.
void drawOutline(cairo_t* context, Outline outline, const std::function<void(cairo_t*)>& drawShapes) {
    cairo_surface_t* target = cairo_get_target(context);
    const int width = cairo_image_surface_get_width(target), height = cairo_image_surface_get_height(target);
    if (outline.width <= 0 || outline.color.a == 0 || width <= 0 || height <= 0) return;
    cairo_matrix_t matrix;
    cairo_get_matrix(context, &matrix);
    const double radius = outline.width * std::sqrt(std::abs(matrix.xx * matrix.yy - matrix.xy * matrix.yx));

    CairoSurface shapes(cairo_image_surface_create(CAIRO_FORMAT_A8, width, height), cairo_surface_destroy);
    {
        const CairoContext onShapes(cairo_create(shapes.get()), cairo_destroy);
        cairo_set_matrix(onShapes.get(), &matrix);
        drawShapes(onShapes.get());
    }
    cairo_surface_flush(shapes.get());
    const auto spread = grown(shapes.get(), radius);

    cairo_save(context);
    cairo_identity_matrix(context);
    setSourceColor(context, outline.color);
    cairo_mask_surface(context, spread.get(), 0, 0);
    cairo_restore(context);
}

}  // namespace engine
