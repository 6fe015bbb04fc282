#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Graphics/Cairo.h"

namespace engine {

// A glyph in its place: the left end of its advance and the top of its line, with y counting downwards.
struct PlacedGlyph {
    char32_t code;
    Vec2 at;

    bool operator==(const PlacedGlyph&) const = default;
};

struct Outline {
    Color color;
    float width = 0;

    bool isShown() const { return width > 0 && color.a > 0; }

    bool operator==(const Outline&) const = default;
};

// Measures and draws glyphs.
class Font {
public:
    virtual ~Font() = default;

    virtual float lineHeight() const = 0;
    virtual float advance(char32_t code) const = 0;
    virtual float kerning(char32_t /*left*/, char32_t /*right*/) const { return 0; }
    // A font whose letters have colours of their own is tinted as a whole afterwards, and ignores `color` and
    // `outline`.
    virtual bool hasOwnColors() const = 0;
    virtual void draw(cairo_t* context, const std::vector<PlacedGlyph>& glyphs, Color color, Outline outline) const = 0;
    // Fonts with the same look draw the same glyphs alike, so that a picture drawn by one serves the others. A look
    // lasts as long as the process.
    virtual const void* look() const = 0;
    // Draws the glyph's picture for a label at that density before a label needs it, where the font keeps such
    // pictures. Whether that took any work: false for a glyph already drawn.
    virtual bool drawAhead(char32_t /*code*/, float /*density*/) const { return false; }
};

// The glyphs of an installed typeface, at any size. Those it lacks come from other installed fonts.
class Typeface {
public:
    static const Typeface& named(const std::string& family, bool isBold);

    virtual float advance(char32_t code, float size) const = 0;
    // Draws with the context's source, from the left end of the baseline.
    virtual void fill(cairo_t* context, char32_t code, Vec2 origin, float size) const = 0;
    // Draws each glyph as fill() would, at its place moved by `shift`. In an opaque colour on a picture, a glyph's
    // picture is kept for its size and put down from there.
    virtual void fill(cairo_t* context, const std::vector<PlacedGlyph>& glyphs, Vec2 shift, float size) const = 0;
    // Keeps the glyph's picture as fill() keeps it on a picture of `density` pixels a point, with no drawing. Whether
    // that took any work: false for a glyph already kept, or known to be drawn each time.
    virtual bool keepAhead(char32_t code, float size, float density) const = 0;

protected:
    ~Typeface() = default;
};

// What `drawShapes` covers when it draws with an opaque source on a context in the same space as `context`: an A8
// surface of the size of the context's target.
CairoSurface coverageOf(cairo_t* context, const std::function<void(cairo_t*)>& drawShapes);
// Paints the context's source where a coverage from coverageOf() covers, as drawing the shapes with it would.
void paintThrough(cairo_t* context, cairo_surface_t* coverage);
// Paints the outline's colour over the coverage and up to the outline's width around it, as a stroke of twice that
// width with round joins would under the shapes.
void drawOutline(cairo_t* context, Outline outline, cairo_surface_t* coverage);
// The same, for shapes that are drawn for the outline alone.
void drawOutline(cairo_t* context, Outline outline, const std::function<void(cairo_t*)>& drawShapes);

inline constexpr auto kSystemFamily = "Noto Sans CJK SC";

}  // namespace engine
