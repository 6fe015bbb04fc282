#include <cairo-ft.h>
#include <pango/pangocairo.h>
#include <pixman.h>

#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>

#include "Engine/Core/Immortal.h"
#include "Engine/Text/Font.h"
#include "Engine/Text/Label.h"

namespace engine {
namespace {

// Every glyph is laid out once, unhinted, at this size and scaled from there.
constexpr float kMasterSize = 100;
constexpr float kLineHeightPerSize = 1.2f;
constexpr float kBaselinePerSize = 0.98f;

class PangoTypeface final : public Typeface {
public:
    PangoTypeface(const std::string& family, bool isBold)
        : m_context(pango_font_map_create_context(pango_cairo_font_map_get_default())) {
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(m_context, options);
        cairo_font_options_destroy(options);

        PangoFontDescription* description = pango_font_description_new();
        pango_font_description_set_family(description, family.c_str());
        pango_font_description_set_weight(description, isBold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_font_description_set_absolute_size(description, kMasterSize * PANGO_SCALE);
        pango_context_set_font_description(m_context, description);
        pango_font_description_free(description);
        pango_context_set_language(m_context, pango_language_from_string("zh-cn"));
        pango_context_set_round_glyph_positions(m_context, false);
    }

    float advance(char32_t code, float size) const override { return glyph(code).advance * size / kMasterSize; }

    void fill(cairo_t* context, char32_t code, Vec2 origin, float size) const override {
        atSize(context, origin, size, [&] { pango_cairo_show_layout_line(context, glyph(code).line); });
    }

    void fill(cairo_t* context, const std::vector<PlacedGlyph>& glyphs, Vec2 shift, float size) const override {
        const auto color = opaqueSourceOf(context);
        if (!color || !isPlainImage(context)) {
            for (const auto& [code, at] : glyphs) fill(context, code, at + shift, size);
            return;
        }
        cairo_surface_t* target = cairo_get_target(context);
        cairo_surface_flush(target);
        pixman_image_t* picture = pixmanImageOf(target);
        const pixman_color_t solid{static_cast<std::uint16_t>(color->r * 257),
                                   static_cast<std::uint16_t>(color->g * 257),
                                   static_cast<std::uint16_t>(color->b * 257), 0xffff};
        pixman_image_t* source = pixman_image_create_solid_fill(&solid);
        std::vector<pixman_glyph_t> run;
        const auto drawRun = [&] {
            if (run.empty()) return;
            pixman_composite_glyphs_no_mask(PIXMAN_OP_OVER, source, picture, 0, 0, 0, 0, keptGlyphs(), run.size(),
                                            run.data());
            run.clear();
        };
        // Glyph pictures stay put while the cache is frozen.
        pixman_glyph_cache_freeze(keptGlyphs());
        for (const auto& [code, at] : glyphs) {
            const Vec2 origin = at + shift;
            const Placed placed = placedAt(context, origin, size);
            const void* kept = pictureOf(code, placed.scale);
            if (kept == kDrawnDirectly) {
                drawRun();
                cairo_surface_mark_dirty(target);
                fill(context, code, origin, size);
                cairo_surface_flush(target);
            } else if (kept != kBlank) {
                run.push_back({placed.x, placed.y, kept});
            }
        }
        drawRun();
        pixman_glyph_cache_thaw(keptGlyphs());
        pixman_image_unref(source);
        pixman_image_unref(picture);
        cairo_surface_mark_dirty(target);
    }

    bool keepAhead(char32_t code, float size, float density) const override {
        const bool wasShaped = m_glyphs.contains(code);
        const Glyph& shaped = glyph(code);
        if (!shaped.isKeepable) return !wasShaped;
        // The scale is found as on a label's picture, which scales its context by the density.
        const CairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1), cairo_surface_destroy);
        const CairoContext context(cairo_create(surface.get()), cairo_destroy);
        cairo_scale(context.get(), density, density);
        const Scale scale = placedAt(context.get(), {}, size).scale;
        void* font = &m_scales[scale];
        void* key = keyOf(code);
        if (pixman_glyph_cache_lookup(keptGlyphs(), font, key) || m_blanks.contains({code, scale})) return !wasShaped;
        pixman_glyph_cache_freeze(keptGlyphs());
        drawnAndKept(shaped, scale, font, key, code);
        pixman_glyph_cache_thaw(keptGlyphs());
        return true;
    }

private:
    struct Glyph {
        PangoLayout* layout;
        PangoLayoutLine* line;
        float advance;
        // The glyph alone and unmoved in its line, in a font whose glyphs are coverage: its picture is the same
        // wherever it is drawn, so it can be kept once per scale.
        bool isKeepable;
    };

    // The linear part of the matrix that a glyph is drawn through, which alone decides its picture.
    struct Scale {
        double xx, yx, xy, yy;
        auto operator<=>(const Scale&) const = default;
    };

    // Where a glyph's picture goes: its origin in pixels, rounded as the compositor rounds it.
    struct Placed {
        int x, y;
        Scale scale;
    };

    static constexpr const void* kBlank = nullptr;
    static inline const int kDirectlyDrawn = 0;
    static constexpr const void* kDrawnDirectly = &kDirectlyDrawn;

    static std::optional<Color> opaqueSourceOf(cairo_t* context) {
        double red, green, blue, alpha;
        if (cairo_pattern_get_rgba(cairo_get_source(context), &red, &green, &blue, &alpha) != CAIRO_STATUS_SUCCESS ||
            alpha != 1) {
            return std::nullopt;
        }
        const auto byte = [](double share) { return static_cast<std::uint8_t>(std::lround(share * 255)); };
        return Color{byte(red), byte(green), byte(blue)};
    }

    // Kept glyphs are drawn straight into image surfaces with no clip, in the operator that fill() uses.
    static bool isPlainImage(cairo_t* context) {
        cairo_surface_t* target = cairo_get_target(context);
        if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) return false;
        const auto format = cairo_image_surface_get_format(target);
        if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_A8) return false;
        if (cairo_get_operator(context) != CAIRO_OPERATOR_OVER || cairo_get_group_target(context) != target) {
            return false;
        }
        double left, top, right, bottom;
        cairo_clip_extents(context, &left, &top, &right, &bottom);
        cairo_matrix_t matrix;
        cairo_get_matrix(context, &matrix);
        const auto widthOf = cairo_image_surface_get_width(target), heightOf = cairo_image_surface_get_height(target);
        // The clip as device pixels: the whole surface when nothing clips.
        double x0 = left, y0 = top, x1 = right, y1 = bottom;
        cairo_user_to_device(context, &x0, &y0);
        cairo_user_to_device(context, &x1, &y1);
        return matrix.xy == 0 && matrix.yx == 0 && std::lround(std::min(x0, x1)) <= 0 &&
               std::lround(std::min(y0, y1)) <= 0 && std::lround(std::max(x0, x1)) >= widthOf &&
               std::lround(std::max(y0, y1)) >= heightOf;
    }

    static pixman_image_t* pixmanImageOf(cairo_surface_t* target) {
        const bool isColor = cairo_image_surface_get_format(target) == CAIRO_FORMAT_ARGB32;
        return pixman_image_create_bits(isColor ? PIXMAN_a8r8g8b8 : PIXMAN_a8, cairo_image_surface_get_width(target),
                                        cairo_image_surface_get_height(target),
                                        reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(target)),
                                        cairo_image_surface_get_stride(target));
    }

    // The compositor puts a glyph where its origin falls in device space, after the path's current point is held in
    // its fixed-point form: the point is found in the same steps as fill() takes.
    static Placed placedAt(cairo_t* context, Vec2 origin, float size) {
        double x = 0, y = 0;
        cairo_matrix_t matrix;
        atSize(context, origin, size, [&] {
            cairo_get_current_point(context, &x, &y);
            cairo_get_matrix(context, &matrix);
        });
        cairo_matrix_transform_point(&matrix, &x, &y);
        return {roundedHalfUp(x), roundedHalfUp(y), {matrix.xx, matrix.yx, matrix.xy, matrix.yy}};
    }

    static int roundedHalfUp(double value) {
        const double below = std::floor(value);
        return static_cast<int>(value - below >= 0.5 ? below + 1 : below);
    }

    // The glyph's picture at the scale from the kept glyphs, drawn and kept on first use. kBlank for a glyph that
    // covers nothing, kDrawnDirectly for one that must be drawn by fill().
    const void* pictureOf(char32_t code, const Scale& scale) const {
        const Glyph& shaped = glyph(code);
        if (!shaped.isKeepable) return kDrawnDirectly;
        void* font = &m_scales[scale];
        void* key = keyOf(code);
        if (const void* kept = pixman_glyph_cache_lookup(keptGlyphs(), font, key)) return kept;
        if (m_blanks.contains({code, scale})) return kBlank;
        return drawnAndKept(shaped, scale, font, key, code);
    }

    static void* keyOf(char32_t code) { return reinterpret_cast<void*>(static_cast<std::uintptr_t>(code) + 1); }

    // Draws the glyph as fill() would onto coverage with its origin on a whole pixel, and keeps the part it covers.
    const void* drawnAndKept(const Glyph& shaped, const Scale& scale, void* font, void* key, char32_t code) const {
        PangoRectangle ink;
        pango_layout_line_get_extents(shaped.line, &ink, nullptr);
        // The ink in pixels about the origin, with room for the smoothing of its edges.
        constexpr int kRoom = 3;
        const auto pixelsOf = [](int from, int length, double scale) {
            const double one = from * scale / PANGO_SCALE, other = (from + length) * scale / PANGO_SCALE;
            return std::pair(static_cast<int>(std::floor(std::min(one, other))) - kRoom,
                             static_cast<int>(std::ceil(std::max(one, other))) + kRoom);
        };
        const auto [left0, right0] = pixelsOf(ink.x, ink.width, scale.xx);
        const auto [top0, bottom0] = pixelsOf(ink.y, ink.height, scale.yy);
        const int width = right0 - left0, height = bottom0 - top0;
        const int originX = -left0, originY = -top0;
        const CairoSurface drawn(cairo_image_surface_create(CAIRO_FORMAT_A8, width, height), cairo_surface_destroy);
        {
            const CairoContext on(cairo_create(drawn.get()), cairo_destroy);
            const cairo_matrix_t matrix{scale.xx, scale.yx, scale.xy, scale.yy, double(originX), double(originY)};
            cairo_set_matrix(on.get(), &matrix);
            cairo_move_to(on.get(), 0, 0);
            pango_cairo_show_layout_line(on.get(), shaped.line);
        }
        cairo_surface_flush(drawn.get());
        const unsigned char* pixels = cairo_image_surface_get_data(drawn.get());
        const int stride = cairo_image_surface_get_stride(drawn.get());
        int left = width, top = height, right = 0, bottom = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (pixels[y * stride + x] == 0) continue;
                left = std::min(left, x), right = std::max(right, x + 1);
                top = std::min(top, y), bottom = std::max(bottom, y + 1);
            }
        }
        if (left >= right) {
            m_blanks.insert({code, scale});
            return kBlank;
        }
        pixman_image_t* covered = pixman_image_create_bits(
            PIXMAN_a8, right - left, bottom - top,
            reinterpret_cast<std::uint32_t*>(const_cast<unsigned char*>(pixels) + top * stride + left), stride);
        // The cache takes a copy.
        const void* kept = pixman_glyph_cache_insert(keptGlyphs(), font, key, originX - left, originY - top, covered);
        pixman_image_unref(covered);
        return kept;
    }

    static pixman_glyph_cache_t* keptGlyphs() {
        static pixman_glyph_cache_t* const glyphs = pixman_glyph_cache_create();
        return glyphs;
    }

    static void atSize(cairo_t* context, Vec2 origin, float size, const auto& draw) {
        cairo_save(context);
        cairo_translate(context, origin.x, origin.y);
        cairo_scale(context, size / kMasterSize, size / kMasterSize);
        cairo_new_path(context);
        cairo_move_to(context, 0, 0);
        draw();
        cairo_restore(context);
    }

    const Glyph& glyph(char32_t code) const {
        if (const auto found = m_glyphs.find(code); found != m_glyphs.end()) return found->second;
        char bytes[8];
        PangoLayout* layout = pango_layout_new(m_context);
        pango_layout_set_text(layout, bytes, g_unichar_to_utf8(code < U' ' ? U' ' : code, bytes));
        int width = 0;
        pango_layout_get_size(layout, &width, nullptr);
        PangoLayoutLine* line = pango_layout_get_line_readonly(layout, 0);
        return m_glyphs[code] = {layout, line, static_cast<float>(width) / PANGO_SCALE, isKeepable(line)};
    }

    static bool isKeepable(PangoLayoutLine* line) {
        if (!line || !line->runs || line->runs->next) return false;
        const auto* run = static_cast<const PangoGlyphItem*>(line->runs->data);
        if (run->glyphs->num_glyphs != 1) return false;
        const PangoGlyphInfo& only = run->glyphs->glyphs[0];
        if (only.glyph == PANGO_GLYPH_EMPTY || (only.glyph & PANGO_GLYPH_UNKNOWN_FLAG) || only.geometry.x_offset != 0 ||
            only.geometry.y_offset != 0) {
            return false;
        }
        // Glyphs of their own colours ignore the source, and are drawn as they are.
        const auto face = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(run->item->analysis.font));
        return face && !hasColoredGlyphs(face);
    }

    static bool hasColoredGlyphs(cairo_scaled_font_t* font) {
        cairo_font_face_t* face = cairo_scaled_font_get_font_face(font);
        if (cairo_font_face_get_type(face) != CAIRO_FONT_TYPE_FT) return true;
        FT_Face ftFace = cairo_ft_scaled_font_lock_face(font);
        const bool isColored = ftFace && FT_HAS_COLOR(ftFace);
        cairo_ft_scaled_font_unlock_face(font);
        return isColored;
    }

    // Typefaces and their glyphs last as long as the process.
    PangoContext* m_context;
    mutable std::unordered_map<char32_t, Glyph> m_glyphs;
    // A key per scale for the kept glyphs, and the glyphs known to cover nothing.
    mutable std::map<Scale, char> m_scales;
    mutable std::set<std::pair<char32_t, Scale>> m_blanks;
};

struct Typefaces : std::map<std::pair<std::string, bool>, PangoTypeface> {};

class SystemFont : public Font {
public:
    explicit SystemFont(float size) : m_size(size) {}

    float lineHeight() const override { return std::round(m_size * kLineHeightPerSize); }
    float advance(char32_t code) const override { return m_face.advance(code, m_size); }
    bool hasOwnColors() const override { return false; }
    // One font is made for each size.
    const void* look() const override { return this; }
    bool drawAhead(char32_t code, float density) const override { return m_face.keepAhead(code, m_size, density); }

    void draw(cairo_t* context, const std::vector<PlacedGlyph>& glyphs, Color color, Outline outline) const override {
        const Vec2 toBaseline{0, std::round(m_size * kBaselinePerSize)};
        if (!outline.isShown()) {
            setSourceColor(context, color);
            m_face.fill(context, glyphs, toBaseline, m_size);
            return;
        }
        // The letters are laid once, for their outline and for their colour.
        const auto coverage = coverageOf(context, [&](cairo_t* on) { m_face.fill(on, glyphs, toBaseline, m_size); });
        drawOutline(context, outline, coverage.get());
        setSourceColor(context, color);
        paintThrough(context, coverage.get());
    }

private:
    const Typeface& m_face = Typeface::named(kSystemFamily, false);
    float m_size;
};

}  // namespace

const Typeface& Typeface::named(const std::string& family, bool isBold) {
    return immortal<Typefaces>().try_emplace({family, isBold}, family, isBold).first->second;
}

// One font per size, so that labels of the same size and text can share their pictures.
std::shared_ptr<const Font> systemFont(float size) {
    // Sizes below a point, and sizes that are no number, are drawn at one point.
    if (!(size >= 1)) size = 1;
    auto& font = immortal<std::map<float, std::shared_ptr<const Font>>>()[size];
    if (!font) font = std::make_shared<SystemFont>(size);
    return font;
}

}  // namespace engine
