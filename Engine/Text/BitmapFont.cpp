#include <algorithm>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Core/Faults.h"
#include "Engine/Core/Value.h"
#include "Engine/Graphics/ImageCache.h"
#include "Engine/Graphics/Recipe.h"
#include "Engine/Text/Font.h"
#include "Engine/Text/Label.h"

namespace engine {
namespace {

constexpr std::string_view kBlanks = " \t\r";

std::string_view takeWord(std::string_view& text) {
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    const auto word = text.substr(0, text.find_first_of(kBlanks));
    text.remove_prefix(word.size());
    return word;
}

// A value as it stands, or in double quotes, within which a backslash takes the next letter as it is.
std::string takeValue(std::string_view& text) {
    if (!text.starts_with('"')) return std::string(takeWord(text));
    std::string value;
    std::size_t at = 1;
    for (; at < text.size() && text[at] != '"'; ++at) {
        if (text[at] == '\\' && at + 1 < text.size()) ++at;
        value += text[at];
    }
    text.remove_prefix(std::min(at + 1, text.size()));
    return value;
}

// The pairs of one line of a font file after its first word, such as `id=0 file="digits.png"` of a page. Fonts are
// read as a screen opens, so this reads the text in place rather than through streams.
ValueMap readFields(std::string_view line) {
    ValueMap fields;
    for (;;) {
        line.remove_prefix(std::min(line.find_first_not_of(kBlanks), line.size()));
        const auto equals = line.find('=');
        if (equals == std::string_view::npos || equals + 1 == line.size()) return fields;
        std::string key(line.substr(0, equals));
        line.remove_prefix(equals + 1);
        fields[key] = takeValue(line);
    }
}

// Glyphs cut from pictures. Those it lacks are drawn from a typeface, as the file's "fallback" line describes.
class BitmapFont : public Font {
public:
    explicit BitmapFont(const std::string& file) {
        const auto description = Files::read(file);
        if (!description) Faults::report("missing font " + file);
        std::string_view lines = description ? std::string_view(*description) : std::string_view();
        while (!lines.empty()) {
            std::string_view line = lines.substr(0, lines.find('\n'));
            lines.remove_prefix(std::min(line.size() + 1, lines.size()));
            const std::string kind(takeWord(line));
            takeLine(kind, readFields(line), file);
        }
    }

    BitmapFont(const std::string& file, Size cell, char first) {
        setMetrics(cell.height, cell.height * 0.85f);
        const auto picture = ImageCache::getInstance()->requireToDraw(file);
        m_pageFiles.push_back(file);
        char32_t code = first;
        for (float y = 0; cell.height >= 1 && y + cell.height <= picture.area.height; y += cell.height) {
            for (float x = 0; cell.width >= 1 && x + cell.width <= picture.area.width; x += cell.width) {
                m_glyphs[code++] = {{picture.image, {{x, y}, cell}}, {}, cell.width};
            }
        }
    }

    float lineHeight() const override { return m_lineHeight; }
    bool hasOwnColors() const override { return true; }

    float advance(char32_t code) const override {
        const auto found = m_glyphs.find(code);
        return found != m_glyphs.end() ? found->second.advance : m_fallback.face->advance(code, m_fallback.size);
    }

    float kerning(char32_t left, char32_t right) const override {
        const auto found = m_kernings.find({left, right});
        return found == m_kernings.end() ? 0 : found->second;
    }

    void draw(cairo_t* context, const std::vector<PlacedGlyph>& glyphs, Color, Outline) const override {
        decodePages();
        const bool hasFallbacks =
            std::ranges::any_of(glyphs, [&](const PlacedGlyph& glyph) { return !m_glyphs.contains(glyph.code); });
        if (hasFallbacks) {
            drawOutline(context, m_fallback.outline, [&](cairo_t* shapes) {
                for (const auto& [code, at] : glyphs) {
                    if (!m_glyphs.contains(code))
                        m_fallback.face->fill(shapes, code, at + Vec2{0, m_base}, m_fallback.size);
                }
            });
        }
        for (const auto& [code, at] : glyphs) {
            const auto found = m_glyphs.find(code);
            found != m_glyphs.end() ? drawCut(context, found->second, at) : drawFallback(context, code, at);
        }
    }

private:
    struct Glyph {
        SpriteFrame frame;
        Vec2 offset;
        float advance;
    };
    struct Fallback {
        const Typeface* face = &Typeface::named(kSystemFamily, true);
        float size = 28;
        Color top, bottom;
        Outline outline;
    };

    void setMetrics(float lineHeight, float base) {
        m_lineHeight = lineHeight;
        m_base = base;
        m_fallback.size = std::max(1.0f, lineHeight / 1.2f);
    }

    void takeLine(const std::string& kind, ValueMap fields, const std::string& file) {
        const auto number = [&](const char* key) { return static_cast<float>(fields[key].asDouble()); };
        const auto color = [&](const char* key) { return recipe::color(fields[key].asString()); };
        if (kind == "common") {
            setMetrics(number("lineHeight"), number("base"));
        } else if (kind == "page") {
            const auto pageFile = recipe::beside(file, fields["file"].asString());
            m_pages[fields["id"].asInt()] = ImageCache::getInstance()->requireToDraw(pageFile).image;
            m_pageFiles.push_back(pageFile);
        } else if (kind == "char") {
            const Rect area{number("x"), number("y"), number("width"), number("height")};
            m_glyphs[fields["id"].asInt()] = {
                {m_pages[fields["page"].asInt()], area}, {number("xoffset"), number("yoffset")}, number("xadvance")};
        } else if (kind == "kerning") {
            m_kernings[{fields["first"].asInt(), fields["second"].asInt()}] = number("amount");
        } else if (kind == "fallback") {
            m_fallback = {&Typeface::named(fields["face"].asString(), fields["bold"].asBool()),
                          std::max(1.0f, number("size")),
                          color("top"),
                          color("bottom"),
                          {color("outline"), number("outlineWidth")}};
        }
    }

    // A font first read while a screen was built may still wait for its pictures. A label keeps what it draws, so
    // they are decoded now rather than left out.
    void decodePages() const {
        if (std::exchange(m_hasPages, true)) return;
        for (const auto& file : m_pageFiles) ImageCache::getInstance()->find(file);
    }

    static void drawCut(cairo_t* context, const Glyph& glyph, Vec2 at) {
        if (!glyph.frame || glyph.frame.area.isEmpty()) return;
        const Vec2 corner = at + glyph.offset;
        cairo_set_source_surface(context, surfaceOf(*glyph.frame.image, glyph.frame.area).get(), std::round(corner.x),
                                 std::round(corner.y));
        cairo_paint(context);
    }

    void drawFallback(cairo_t* context, char32_t code, Vec2 at) const {
        const Vec2 origin = at + Vec2{0, m_base};
        cairo_pattern_t* gradient =
            cairo_pattern_create_linear(0, origin.y - 0.88 * m_fallback.size, 0, origin.y + 0.12 * m_fallback.size);
        for (const auto& [stop, color] : {std::pair(0, m_fallback.top), std::pair(1, m_fallback.bottom)}) {
            cairo_pattern_add_color_stop_rgb(gradient, stop, color.r / 255.0, color.g / 255.0, color.b / 255.0);
        }
        cairo_set_source(context, gradient);
        cairo_pattern_destroy(gradient);
        m_fallback.face->fill(context, code, origin, m_fallback.size);
    }

    float m_lineHeight = 34;
    float m_base = 27;
    Fallback m_fallback;
    std::map<int, ImagePtr> m_pages;
    std::vector<std::string> m_pageFiles;
    mutable bool m_hasPages = false;
    std::map<char32_t, Glyph> m_glyphs;
    std::map<std::pair<char32_t, char32_t>, float> m_kernings;
};

struct LoadedFonts : Singleton<LoadedFonts> {
    std::map<std::string, std::shared_ptr<const Font>> byFile;
};

}  // namespace

std::shared_ptr<const Font> bitmapFont(const std::string& file) {
    auto& font = LoadedFonts::getInstance()->byFile[file];
    if (!font) font = std::make_shared<BitmapFont>(file);
    return font;
}

std::shared_ptr<const Font> characterMap(const std::string& file, Size cell, char first) {
    return std::make_shared<BitmapFont>(file, cell, first);
}

}  // namespace engine
