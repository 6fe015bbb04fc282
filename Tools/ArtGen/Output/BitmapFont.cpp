/*
 * Draws each character from space to tilde on its own image, packs these into an atlas and
 * describes the result in lines of text. `readLook` gathers the settings once, and both the
 * drawing and the description take their measures from that `Look`, so they agree. Glyphs,
 * advances and atlas cells share one index, counted from the first character, from which
 * `describe` works out the character codes.
 */
#include "Tools/ArtGen/Output/BitmapFont.h"

#include "Tools/ArtGen/Drawing/Lettering.h"
#include "Tools/ArtGen/Drawing/Paint.h"
#include "Tools/ArtGen/Output/Atlas.h"

#include <cmath>
#include <sstream>

namespace artgen {
namespace {

constexpr char kFirstCharacter = ' ';
constexpr char kLastCharacter = '~';
constexpr int kAtlasWidth = 1024;

struct Look {
    TextStyle text;
    std::string top, bottom, outline;
    double outlineWidth;

    // At size 40 a line is 48 high, and an outline of 3 gives a padding of 7.
    int lineHeight() const { return int(std::lround(text.size * 1.2)); }
    int base() const { return int(std::lround(text.size * (.1 + kAscent))); }
    // Room on every side of a glyph's cell for its outline and for parts that overhang.
    int padding() const { return int(std::ceil(outlineWidth + text.size * .1)); }
};

Look readLook(const Statement& font) {
    font.accept(6, {"face bold"});
    Look look{{.size = font.number(1)}, font.text(2), font.text(3), font.text(4), font.number(5)};
    look.text.family = font.option("face", look.text.family);
    look.text.bold = font.option("bold", 1) != 0;
    if (!isFontInstalled(look.text.family)) font.fail("the font '" + look.text.family + "' is not installed");
    return look;
}

Image drawGlyph(const Statement& font, const Look& look, const Lettering& glyph) {
    Image image(int(std::ceil(glyph.width)) + 2 * look.padding(), look.lineHeight() + 2 * look.padding());
    cairo_t* cr = image.context();
    // The outlines have their baseline `kAscent` times the size below their origin. This shift
    // puts it at padding plus `base()`, where the description says it is.
    cairo_translate(cr, look.padding(), look.padding() + look.base() - kAscent * look.text.size);
    cairo_append_path(cr, glyph.outlines.get());
    setColor(cr, parseColor(font, look.outline));
    // A stroke lies half inside the letter, and the fill drawn afterwards covers that half. An
    // outline of 3 is therefore stroked 6 wide, and the path is preserved for the fill.
    cairo_set_line_width(cr, 2 * look.outlineWidth);
    cairo_stroke_preserve(cr);
    setPaint(cr, font, look.top + "," + look.bottom, {0, 0, 1, look.text.size});
    cairo_fill(cr);
    return image;
}

std::string describe(const std::string& name, const Look& look, const Atlas& atlas, const std::vector<long>& advances) {
    std::ostringstream out;
    out << "info face=\"" << look.text.family << "\" size=" << look.text.size << "\n";
    out << "common lineHeight=" << look.lineHeight() << " base=" << look.base() << " scaleW=" << atlas.image.width()
        << " scaleH=" << atlas.image.height() << " pages=1\n";
    out << "page id=0 file=\"" << baseName(name) << ".png\"\n";
    out << "fallback face=\"" << look.text.family << "\" bold=" << look.text.bold << " size=" << look.text.size
        << " top=" << look.top << " bottom=" << look.bottom << " outline=" << look.outline
        << " outlineWidth=" << look.outlineWidth << "\n";
    for (size_t i = 0; i < atlas.cells.size(); ++i) {
        const auto& cell = atlas.cells[i];
        // Adding the index turns the character into a number, so the first id is printed as 32 and
        // not as a space. The negative offsets take back the padding, which `xadvance` does not
        // include.
        out << "char id=" << kFirstCharacter + i << " x=" << cell.x << " y=" << cell.y << " width=" << cell.width
            << " height=" << cell.height << " xoffset=" << -look.padding() << " yoffset=" << -look.padding()
            << " xadvance=" << advances[i] << "\n";
    }
    return out.str();
}

}  // namespace

FileContents renderFont(const Statement& font) {
    const Look look = readLook(font);
    std::vector<Image> glyphs;
    std::vector<long> advances;
    // The last character is 126, so even a signed char can step past it and end the loop.
    for (char c = kFirstCharacter; c <= kLastCharacter; ++c) {
        const Lettering glyph = shapeText(std::string(1, c), look.text);
        glyphs.push_back(drawGlyph(font, look, glyph));
        advances.push_back(std::lround(glyph.width));
    }
    const Atlas atlas = packAtlas(glyphs, kAtlasWidth);
    return {atlas.image.toPng(), describe(font.text(0), look, atlas, advances)};
}

}  // namespace artgen
