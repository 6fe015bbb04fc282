/*
 * Turns text into outlines and colour symbols into images with Pango. The public functions share
 * one Typesetter, which owns the fonts and the settings for laying out text; they take its lock
 * first and hold it until they are done with the layout. The outlines are independent of the fonts
 * afterwards and can be scaled, filled and stroked freely.
 */
#include "Tools/ArtGen/Drawing/Lettering.h"

#include <pango/pangocairo.h>
#include <mutex>

namespace artgen {
namespace {

using Layout = std::unique_ptr<PangoLayout, Destroyer<g_object_unref>>;

// One set of loaded fonts serves all threads, one at a time.
class Typesetter {
public:
    static Typesetter& instance() {
        static Typesetter typesetter;
        return typesetter;
    }

    // Callers declare the lock before the layout, so the layout, which refers to the shared
    // context, is released while the lock is still held. The mutex is not recursive: calling
    // shapeText or isFontInstalled while holding it would hang.
    std::unique_lock<std::mutex> lock() { return std::unique_lock(m_mutex); }

    bool hasFamily(const std::string& family) const { return pango_font_map_get_family(m_fonts.get(), family.c_str()); }

    Layout layOut(const std::string& text, const TextStyle& style) const {
        Layout layout(pango_layout_new(m_context.get()));
        PangoFontDescription* font = pango_font_description_new();
        pango_font_description_set_family(font, style.family.c_str());
        pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        // An absolute size is in drawing units and does not depend on a screen resolution.
        pango_font_description_set_absolute_size(font, style.size * PANGO_SCALE);
        pango_layout_set_font_description(layout.get(), font);
        pango_font_description_free(font);

        PangoAttrList* attributes = pango_attr_list_new();
        // The list takes over the attribute, and the layout keeps its own reference to the list,
        // so only the list is released here.
        pango_attr_list_insert(attributes, pango_attr_letter_spacing_new(pango_units_from_double(style.spacing)));
        pango_layout_set_attributes(layout.get(), attributes);
        pango_attr_list_unref(attributes);

        if (style.wrapWidth > 0) pango_layout_set_width(layout.get(), pango_units_from_double(style.wrapWidth));
        pango_layout_set_text(layout.get(), text.c_str(), -1);
        return layout;
    }

private:
    Typesetter() : m_fonts(pango_cairo_font_map_new()), m_context(pango_font_map_create_context(m_fonts.get())) {
        cairo_font_options_t* options = cairo_font_options_create();
        // Hinting and rounding would fit glyphs to the pixel grid of one size, which shows as
        // uneven shapes and gaps once the outlines are scaled.
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(m_context.get(), options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(m_context.get(), FALSE);
        // Asks for the Chinese forms of characters that Japanese and Korean write differently.
        pango_context_set_language(m_context.get(), pango_language_from_string("zh-cn"));
    }

    std::mutex m_mutex;
    std::unique_ptr<PangoFontMap, Destroyer<g_object_unref>> m_fonts;
    std::unique_ptr<PangoContext, Destroyer<g_object_unref>> m_context;
};

double lineWidth(PangoLayoutLine* line) {
    PangoRectangle logical;
    pango_layout_line_get_extents(line, nullptr, &logical);
    return pango_units_to_double(logical.width);
}

}  // namespace

Lettering shapeText(const std::string& text, const TextStyle& style) {
    const auto lock = Typesetter::instance().lock();
    const Layout layout = Typesetter::instance().layOut(text, style);
    PangoRectangle logical;
    pango_layout_get_extents(layout.get(), nullptr, &logical);
    const double width = pango_units_to_double(logical.width);
    const int lines = pango_layout_get_line_count(layout.get());

    // Cairo leaves out glyphs that lie far off a surface, so this one has no bounds.
    const Surface unbounded(cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr));
    const Context scratch(cairo_create(unbounded.get()));
    for (int i = 0; i < lines; ++i) {
        PangoLayoutLine* line = pango_layout_get_line_readonly(layout.get(), i);
        // Baselines follow the style's leading, not the font's own line height. With size 20 and
        // leading 1.35 they lie at 17.6 and 44.6, and two lines are 47 high.
        const double baseline = style.size * (kAscent + i * style.leading);
        // Shares out the room a shorter line leaves: a line of 60 in a block of 100 starts at 20
        // when centred.
        cairo_move_to(scratch.get(), (width - lineWidth(line)) * style.alignment, baseline);
        pango_cairo_layout_line_path(scratch.get(), line);
    }
    return {Path(cairo_copy_path(scratch.get())), width, style.size * (1 + (lines - 1) * style.leading)};
}

Image renderEmoji(const std::string& symbol) {
    constexpr double kBitmapSize = 109;
    const auto lock = Typesetter::instance().lock();
    const Layout layout =
        Typesetter::instance().layOut(symbol, {.family = "Noto Color Emoji", .bold = false, .size = kBitmapSize});
    PangoRectangle ink;
    pango_layout_get_pixel_extents(layout.get(), &ink, nullptr);
    // The image fits the visible ink, which is moved to its top left corner. A symbol without ink
    // still gives one pixel.
    Image image(std::max(ink.width, 1), std::max(ink.height, 1));
    cairo_move_to(image.context(), -ink.x, -ink.y);
    pango_cairo_show_layout(image.context(), layout.get());
    return image;
}

bool isFontInstalled(const std::string& family) {
    const auto lock = Typesetter::instance().lock();
    return Typesetter::instance().hasFamily(family);
}

}  // namespace artgen
