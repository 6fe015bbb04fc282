/*
 * Gives a separately drawn layer its effects and puts it on a target. compositeLayer cuts out the
 * drawn part with a margin wide enough for the effects, runs them on that cut in a fixed order and
 * then paints the result in target pixels. Shadows, glows, inner shadows and outlines all start
 * from a coverage mask of the layer, which is moved, blurred or widened and then painted behind or
 * onto it. Grain is separate and works directly on a context.
 */
#include "Tools/ArtGen/Drawing/Effects.h"

#include "Tools/ArtGen/Drawing/Paint.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace artgen {
namespace {

// The value of an effect option: a size, then an offset and a colour where the effect has them.
struct Effect {
    // The lengths are in pixels, as readEffect has already multiplied them by the zoom.
    double size = 0;
    double dx = 0;
    double dy = 0;
    Color color;
};

// At zoom 2, "4,2,3,#0008" gives size 8, offset 4 and 6, and the colour #0008. A colour is
// recognised only as the last part; without one the default applies. Lengths left out count as 0.
Effect readEffect(const Statement& statement, std::string_view key, double zoom, const std::string& defaultColor) {
    auto parts = split(statement.option(key, ""), ',');
    const bool namesColor = parts.back().starts_with('#');
    const Color color = parseColor(statement, namesColor ? parts.back() : defaultColor);
    if (namesColor) parts.pop_back();
    parts.resize(3, "0");
    const auto length = [&](int i) { return statement.toNumber(parts[i]) * zoom; };
    return {length(0), length(1), length(2), color};
}

// One pass of a box filter along a row or column of one channel. A fractional radius weights the outermost pair.
void smoothLine(uint8_t* first, int count, int step, double radius, std::vector<int>& sums) {
    // sums[i] holds the total of the first i values, so a window of any radius costs one
    // subtraction, and the line can be overwritten in place. Radius 1.5 averages a window of 3 and
    // one of 5 half and half: three full pixels and two half ones, which together weigh 4, hence
    // the factor 1/4.
    const int whole = int(radius);
    const double fraction = radius - whole;
    sums.assign(count + 1, 0);
    for (int i = 0; i < count; ++i) sums[i + 1] = sums[i] + first[i * step];
    // A line of zeros would stay as it is.
    if (sums[count] == 0) return;
    // The window is cut off at the ends of the line but still divided by its full size, so what
    // lies outside counts as transparent.
    const auto window = [&](int i, int r) { return sums[std::min(i + r + 1, count)] - sums[std::max(i - r, 0)]; };
    const double weight = 1 / (2 * radius + 1);
    for (int i = 0; i < count; ++i) {
        first[i * step] = uint8_t((window(i, whole) * (1 - fraction) + window(i, whole + 1) * fraction) * weight + .5);
    }
}

// Three box filters come close to a Gaussian that fades out at `reach` pixels.
void blur(cairo_surface_t* surface, double reach) {
    if (reach <= 0) return;
    // Cairo must finish its pending drawing before the bytes are read, and must be told afterwards
    // that they changed.
    cairo_surface_flush(surface);
    uint8_t* data = cairo_image_surface_get_data(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const int channels = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_A8 ? 1 : 4;
    std::vector<int> sums;
    // Each pass spreads a pixel by a third of the reach: reach 6 means three filters of radius 2.
    // A box filter can be split into rows and columns, which is why the two loops suffice.
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < height; ++y) {
            for (int c = 0; c < channels; ++c) smoothLine(data + y * stride + c, width, channels, reach / 3, sums);
        }
        // Here each byte column is a line of its own, with the stride as the step from one value
        // to the next.
        for (int x = 0; x < width * channels; ++x) smoothLine(data + x, height, stride, reach / 3, sums);
    }
    cairo_surface_mark_dirty(surface);
}

// The layer's coverage, moved and blurred.
Surface silhouette(const Image& layer, const Effect& effect) {
    // Painting onto an alpha-only surface drops the colours and keeps the coverage. With an empty
    // effect the mask is an unmoved, sharp copy.
    Surface mask(cairo_image_surface_create(CAIRO_FORMAT_A8, layer.width(), layer.height()));
    const Context cr(cairo_create(mask.get()));
    cairo_set_source_surface(cr.get(), layer.surface(), effect.dx, effect.dy);
    cairo_paint(cr.get());
    blur(mask.get(), effect.size);
    return mask;
}

// Drawn pixels stay on top, and the colour shows through where they are translucent. The operator
// remains set on the layer's context, so an effect that paints there has to set its own first.
void paintBehind(const Image& layer, cairo_surface_t* mask, const Color& color) {
    cairo_set_operator(layer.context(), CAIRO_OPERATOR_DEST_OVER);
    setColor(layer.context(), color);
    cairo_mask_surface(layer.context(), mask, 0, 0);
}

void addShadow(const Image& layer, const Effect& effect) {
    paintBehind(layer, silhouette(layer, effect).get(), effect.color);
}

void addInnerShadow(const Image& layer, const Effect& effect) {
    const Surface mask = silhouette(layer, effect);
    const Context invert(cairo_create(mask.get()));
    // XOR with the opaque default source turns coverage a into 1 - a. The mask then marks where
    // the moved shape is absent, and ATOP keeps the colour within the layer's own pixels. An
    // offset downwards therefore shades the upper edge.
    cairo_set_operator(invert.get(), CAIRO_OPERATOR_XOR);
    cairo_paint(invert.get());
    cairo_set_operator(layer.context(), CAIRO_OPERATOR_ATOP);
    setColor(layer.context(), effect.color);
    cairo_mask_surface(layer.context(), mask.get(), 0, 0);
}

// Depth 10 moves the masks by 7 pixels: the light one down, which brightens the upper edge, and
// the dark one up, which darkens the lower edge.
void addBevel(const Image& layer, double depth) {
    addInnerShadow(layer, {depth, 0, depth * .7, {1, 1, 1, .75}});
    addInnerShadow(layer, {depth, 0, -depth * .7, {.2, .05, 0, .4}});
}

void addOutline(const Image& layer, const Effect& effect) {
    constexpr int kDirections = 20;
    // Two masks are needed: one stays unchanged as the stamp while the other collects the copies.
    const Surface shape = silhouette(layer, {});
    const Surface widened = silhouette(layer, {});
    const Context cr(cairo_create(widened.get()));
    // Stamps the shape every 18 degrees around a circle. Size 5 gives a circle of radius 4.6, and
    // thin outlines still move by at least .3.
    for (int i = 0; i < kDirections; ++i) {
        const double angle = 2 * std::numbers::pi * i / kDirections;
        const double reach = std::max(effect.size - .4, .3);
        cairo_mask_surface(cr.get(), shape.get(), reach * std::cos(angle), reach * std::sin(angle));
    }
    paintBehind(layer, widened.get(), effect.color);
}

// The drawn part of the layer with room around it, so that effects work on few pixels.
Box drawnArea(const Image& layer, int margin) {
    // The right and bottom bounds are exclusive, and the starting values give way to the first
    // drawn pixel. Columns 10 to 19 with margin 4 give x 6 and width 18. The box may reach beyond
    // the layer, even to negative coordinates.
    int left = layer.width(), right = 0, top = layer.height(), bottom = 0;
    for (int y = 0, width = layer.width(), height = layer.height(); y < height; ++y) {
        const uint32_t* pixels = layer.row(y);
        for (int x = 0; x < width; ++x) {
            if (pixels[x] == 0) continue;
            left = std::min(left, x), right = std::max(right, x + 1);
            top = std::min(top, y), bottom = y + 1;
        }
    }
    // An empty layer still needs a box from which an image can be made.
    if (right == 0) return {0, 0, 1, 1};
    return {double(left - margin), double(top - margin), right - left + 2. * margin, bottom - top + 2. * margin};
}

int effectsReach(const Statement& statement, double zoom) {
    double reach = 2;
    for (const auto key : {"shadow", "glow", "outline", "inner", "bevel", "blur"}) {
        if (!statement.has(key)) continue;
        const Effect effect = readEffect(statement, key, zoom, "#000");
        // The reaches add up because a later effect also works on what an earlier one has added.
        // With zoom 1, a shadow "6,0,4" needs 2 + 6 + 4 = 12 pixels, and an outline of 3 makes it
        // 15.
        reach += effect.size + std::max(std::abs(effect.dx), std::abs(effect.dy));
    }
    return int(std::ceil(reach));
}

// The order shows in the result: the outline is laid around the tinted and shaded shape, the
// shadow is cast by the outlined shape, and the blur softens everything together.
void applyEffects(const Image& layer, const Statement& statement, double zoom, const Box& drawn) {
    const auto effect = [&](auto key, auto color) { return readEffect(statement, key, zoom, color); };
    if (statement.has("tint")) {
        // ATOP recolours drawn pixels without changing their coverage.
        cairo_set_operator(layer.context(), CAIRO_OPERATOR_ATOP);
        setPaint(layer.context(), statement, statement.option("tint", ""), drawn);
        cairo_paint(layer.context());
    }
    if (statement.has("inner")) addInnerShadow(layer, effect("inner", "#0006"));
    if (statement.has("bevel")) addBevel(layer, effect("bevel", "#000").size);
    if (statement.has("outline")) addOutline(layer, effect("outline", "#fff"));
    if (statement.has("shadow")) addShadow(layer, effect("shadow", "#0008"));
    if (statement.has("glow")) addShadow(layer, effect("glow", "#ffd84a"));
    if (statement.has("blur")) blur(layer.surface(), effect("blur", "#000").size);
}

// "erase" takes coverage away from the target where the layer is drawn, and "behind" shows the
// layer only where the target lets it through.
cairo_operator_t blendMode(const Statement& statement) {
    const std::string mode = statement.option("mode", "over");
    if (mode == "over") return CAIRO_OPERATOR_OVER;
    if (mode == "atop") return CAIRO_OPERATOR_ATOP;
    if (mode == "erase") return CAIRO_OPERATOR_DEST_OUT;
    if (mode == "behind") return CAIRO_OPERATOR_DEST_OVER;
    statement.fail("the mode '" + mode + "' is none of over, atop, erase, behind");
}

}  // namespace

bool hasEffects(const Statement& statement) {
    // The same list is handed to accept by the drawing commands, so a name added to it also sends
    // a statement through a layer. That includes alpha and mode.
    return std::ranges::any_of(split(kEffectOptions, ' '), [&](const auto& key) { return statement.has(key); });
}

void compositeLayer(cairo_t* target, const Image& layer, const Statement& statement, double zoom) {
    const int margin = effectsReach(statement, zoom);
    const Box area = drawnArea(layer, margin);
    const Image cut(int(area.width), int(area.height));
    // The offsets are whole numbers, so pixels are copied one to one.
    cairo_set_source_surface(cut.context(), layer.surface(), -area.x, -area.y);
    cairo_paint(cut.context());
    // Within the cut the drawn part begins one margin in from the top left. A tint gradient spans
    // this box, not the margin.
    const Box drawn{double(margin), double(margin), area.width - 2 * margin, area.height - 2 * margin};
    applyEffects(cut, statement, zoom, drawn);

    const SavedState saved(target);
    // The layer was drawn with the target's transformation already, so applying it again would
    // move and scale it twice.
    cairo_identity_matrix(target);
    cairo_set_operator(target, blendMode(statement));
    cairo_set_source_surface(target, cut.surface(), area.x, area.y);
    // The alpha fades the finished layer as a whole, so overlapping shapes and effects do not show
    // through one another.
    cairo_paint_with_alpha(target, statement.option("alpha", 1));
}

void addGrain(cairo_t* cr, double strength) {
    constexpr int kTileSize = 160;
    const Image tile(kTileSize, kTileSize);
    auto* pixels = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(tile.surface()));
    // The fixed seed makes the grain the same in every run.
    std::mt19937 chance(1);
    std::generate_n(pixels, kTileSize * kTileSize, [&] {
        const uint32_t alpha = chance() % 256;
        // About a third of the pixels are white and the rest black, with random alpha.
        // Premultiplied white has the alpha in all four bytes: 0x80 becomes 0x80808080.
        return chance() % 3 == 0 ? alpha * 0x01010101 : alpha << 24;
    });
    cairo_surface_mark_dirty(tile.surface());

    const SavedState saved(cr);
    // Grain falls only on what is already drawn, and transparent parts stay transparent.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    cairo_set_source_surface(cr, tile.surface(), 0, 0);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_REPEAT);
    cairo_paint_with_alpha(cr, strength);
}

}  // namespace artgen
