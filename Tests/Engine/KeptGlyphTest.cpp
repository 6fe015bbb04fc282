#include <gmock/gmock.h>

#include <random>

#include "Engine/Graphics/Cairo.h"
#include "Engine/Text/Font.h"
#include "Engine/Text/Label.h"

using namespace engine;

namespace {

struct Drawing {
    float size;
    float density;
    Outline outline;
};

// What the system font draws of the glyphs, against each glyph filled on its own by its typeface.
std::pair<Image, Image> drawnBothWays(const std::vector<PlacedGlyph>& glyphs, const Drawing& drawing, Color ink) {
    const Size size{700, 160};
    Image byFont(size.width * drawing.density, size.height * drawing.density), oneByOne = byFont;
    const auto onPicture = [&](Image& picture) {
        auto context = contextOn(picture);
        cairo_scale(context.get(), drawing.density, drawing.density);
        cairo_translate(context.get(), 3.25, 2.5);
        return context;
    };
    systemFont(drawing.size)->draw(onPicture(byFont).get(), glyphs, ink, drawing.outline);

    const auto& face = Typeface::named(kSystemFamily, false);
    const Vec2 toBaseline{0, std::round(drawing.size * 0.98f)};
    const auto context = onPicture(oneByOne);
    const auto fillEach = [&](cairo_t* on) {
        for (const auto& [code, at] : glyphs) face.fill(on, code, at + toBaseline, drawing.size);
    };
    if (drawing.outline.isShown()) {
        const auto coverage = coverageOf(context.get(), fillEach);
        drawOutline(context.get(), drawing.outline, coverage.get());
        setSourceColor(context.get(), ink);
        paintThrough(context.get(), coverage.get());
    } else {
        setSourceColor(context.get(), ink);
        fillEach(context.get());
    }
    return {std::move(byFont), std::move(oneByOne)};
}

}  // namespace

// A glyph's picture is kept once per scale and put down where its origin falls, which must give the very pixels of the
// glyph drawn on its own: at any fraction of a pixel, at every density, under an outline, and for a glyph whose
// picture was kept by a label drawn before.
TEST(KeptGlyph, GlyphsDrawAsEachOneDrawnOnItsOwn) {
    const std::u32string text = U"总番值：0123456789 gjQ@%，。！？abcXYZ龍";
    const Drawing drawings[] = {
        {22, 1, {}},
        {30, 1, {}},
        {13, 1.5f, {}},
        {37.5f, 2, {}},
        {26, 3, {}},
        {24, 1, {{60, 20, 10}, 2}},
        {18, 2, {{0, 0, 0}, 1.5f}},
    };
    std::mt19937 chance(7);
    std::uniform_real_distribution<float> fraction(0, 1);
    for (const auto& drawing : drawings) {
        for (int pass = 0; pass < 3; ++pass) {
            std::vector<PlacedGlyph> glyphs;
            float x = 0;
            for (const char32_t code : text) {
                // Whole points, halves and quarters as a label places them, and odd fractions too.
                const float step = pass == 0 ? 0 : pass == 1 ? std::round(fraction(chance) * 4) / 4 : fraction(chance);
                glyphs.push_back({code, {x + step, (glyphs.size() % 3) * 0.5f + (pass == 2 ? fraction(chance) : 0)}});
                x += drawing.size * 0.62f;
                if (x > 640) x = 0;
            }
            const auto [byFont, oneByOne] = drawnBothWays(glyphs, drawing, {120, 40, 200});
            ASSERT_EQ(byFont.pixels.size(), oneByOne.pixels.size());
            EXPECT_TRUE(byFont.pixels == oneByOne.pixels)
                << "size " << drawing.size << " density " << drawing.density << " pass " << pass;
            EXPECT_TRUE(std::ranges::any_of(byFont.pixels, [](std::uint32_t pixel) { return pixel != 0; }));
        }
    }
}

// Bitmap fonts draw the glyphs that they lack from a bold typeface onto coverage, in the context's own source.
TEST(KeptGlyph, CoverageOfABoldTypefaceIsTheGlyphsDrawnOnTheirOwn) {
    const auto& bold = Typeface::named(kSystemFamily, true);
    std::vector<PlacedGlyph> glyphs;
    for (const char32_t code : std::u32string(U"龙凤呈祥 +36 WIN 赢")) {
        glyphs.push_back({code, {glyphs.size() * 23.37f, (glyphs.size() % 4) * 0.3f}});
    }
    for (const float density : {1.0f, 1.5f, 2.0f}) {
        Image picture(480 * density, 80 * density);
        const auto context = contextOn(picture);
        cairo_scale(context.get(), density, density);
        const auto kept = coverageOf(context.get(), [&](cairo_t* on) { bold.fill(on, glyphs, {2.5f, 40}, 28); });
        const auto oneByOne = coverageOf(context.get(), [&](cairo_t* on) {
            for (const auto& [code, at] : glyphs) bold.fill(on, code, at + Vec2{2.5f, 40}, 28);
        });
        const auto bytes = [&](cairo_surface_t* coverage) {
            const auto* data = cairo_image_surface_get_data(coverage);
            return std::vector<unsigned char>(data, data + cairo_image_surface_get_stride(coverage) * picture.height);
        };
        EXPECT_EQ(bytes(kept.get()), bytes(oneByOne.get())) << "density " << density;
        EXPECT_TRUE(std::ranges::any_of(bytes(kept.get()), [](unsigned char covered) { return covered != 0; }));
    }
}
