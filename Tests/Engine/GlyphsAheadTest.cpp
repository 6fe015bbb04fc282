#include <gmock/gmock.h>

#include <set>

#include "Engine/Core/Frame.h"
#include "Engine/Graphics/Cairo.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Text/Font.h"
#include "Engine/Text/Label.h"

using namespace engine;

namespace {

// A font that only tells which glyphs it was asked to draw ahead, and at what density.
class AheadFont final : public Font {
public:
    float lineHeight() const override { return 10; }
    float advance(char32_t) const override { return 10; }
    bool hasOwnColors() const override { return false; }
    void draw(cairo_t*, const std::vector<PlacedGlyph>&, Color, Outline) const override {}
    const void* look() const override { return this; }
    bool drawAhead(char32_t code, float density) const override {
        const bool isNew = !drawn.contains(code);
        drawn.insert(code);
        if (isNew) order.push_back({code, density});
        return isNew;
    }

    mutable std::set<char32_t> drawn;
    mutable std::vector<std::pair<char32_t, float>> order;
};

Image drawnGlyphs(float size, float density, const std::vector<PlacedGlyph>& glyphs) {
    Image picture(400 * density, 60 * density);
    const auto context = contextOn(picture);
    cairo_scale(context.get(), density, density);
    cairo_translate(context.get(), 3, 3);
    systemFont(size)->draw(context.get(), glyphs, {30, 90, 60}, {});
    return picture;
}

}  // namespace

// A glyph drawn ahead is the very picture that a label keeps for itself: a label drawn afterwards gives the pixels of
// its glyphs filled one by one, and a glyph that a label has kept is not drawn again ahead.
TEST(GlyphsAhead, GlyphDrawnAheadIsTheOneALabelKeeps) {
    struct Case {
        float size, density;
    };
    const auto& face = Typeface::named(kSystemFamily, false);
    for (const auto [size, density] : {Case{27.5f, 1}, Case{19, 1.5f}, Case{33, 2}}) {
        const auto font = systemFont(size);
        const std::u32string ahead = U"0123456789", byLabel = U"番值：";
        for (const char32_t code : ahead) EXPECT_TRUE(font->drawAhead(code, density)) << size;
        for (const char32_t code : ahead) EXPECT_FALSE(font->drawAhead(code, density)) << size;

        std::vector<PlacedGlyph> glyphs;
        for (const char32_t code : byLabel + ahead) glyphs.push_back({code, {glyphs.size() * size * 0.6f + 0.25f, 0}});
        const Image byFont = drawnGlyphs(size, density, glyphs);
        for (const char32_t code : byLabel) EXPECT_FALSE(font->drawAhead(code, density)) << size;

        Image oneByOne(byFont.width, byFont.height);
        const auto context = contextOn(oneByOne);
        cairo_scale(context.get(), density, density);
        cairo_translate(context.get(), 3, 3);
        setSourceColor(context.get(), {30, 90, 60});
        for (const auto& [code, at] : glyphs)
            face.fill(context.get(), code, at + Vec2{0, std::round(size * 0.98f)}, size);
        EXPECT_TRUE(byFont.pixels == oneByOne.pixels) << "size " << size << " density " << density;
    }
}

// Glyphs asked for ahead are drawn one a frame, at the density of the label drawn last; those already drawn take no
// frame of their own.
TEST(GlyphsAhead, QuietFramesDrawOneNewGlyphEach) {
    auto font = std::make_shared<AheadFont>();
    font->drawAhead(U'1', 1);
    font->order.clear();

    auto shown = label("等级", 20);
    shown->setScale(2);
    ASSERT_TRUE(renderToImage(*shown, {200, 100}));
    drawGlyphsAhead("1级2", font);
    EXPECT_TRUE(hasGlyphsAhead());

    drawAGlyphAhead();
    EXPECT_THAT(font->order, testing::ElementsAre(std::pair{U'级', 2.0f}));
    drawAGlyphAhead();
    EXPECT_THAT(font->order, testing::ElementsAre(std::pair{U'级', 2.0f}, std::pair{U'2', 2.0f}));
    EXPECT_FALSE(hasGlyphsAhead());

    // Frames with nothing else to do draw them.
    drawGlyphsAhead("345", font);
    stepFor(0.5f);
    EXPECT_FALSE(hasGlyphsAhead());
    EXPECT_EQ(font->order.size(), 5u);
}
