#include <pango/pangocairo.h>

#include <map>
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

private:
    struct Glyph {
        PangoLayout* layout;
        PangoLayoutLine* line;
        float advance;
    };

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
        return m_glyphs[code] = {layout, pango_layout_get_line_readonly(layout, 0),
                                 static_cast<float>(width) / PANGO_SCALE};
    }

    // Typefaces and their glyphs last as long as the process.
    PangoContext* m_context;
    mutable std::unordered_map<char32_t, Glyph> m_glyphs;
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

    void draw(cairo_t* context, const std::vector<PlacedGlyph>& glyphs, Color color, Outline outline) const override {
        const Vec2 toBaseline{0, std::round(m_size * kBaselinePerSize)};
        const auto fillGlyphs = [&](cairo_t* on) {
            for (const auto& [code, at] : glyphs) m_face.fill(on, code, at + toBaseline, m_size);
        };
        if (!outline.isShown()) {
            setSourceColor(context, color);
            fillGlyphs(context);
            return;
        }
        // The letters are laid once, for their outline and for their colour.
        const auto coverage = coverageOf(context, fillGlyphs);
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
