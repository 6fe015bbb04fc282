#include <algorithm>
#include <charconv>
#include <map>
#include <ranges>
#include <set>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <sys/stat.h>

#include "Engine/Core/Faults.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Immortal.h"
#include "Engine/Core/MainQueue.h"
#include "Engine/Graphics/ImageCache.h"
#include "Engine/Graphics/Recipe.h"
#include "Engine/Services/Files.h"
#include "Engine/Text/Font.h"
#include "Engine/Text/Label.h"

namespace engine {
namespace {

bool isBlank(char letter) {
    return letter == ' ' || letter == '\t' || letter == '\r';
}

std::string_view skipBlanks(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && isBlank(text[at])) ++at;
    return text.substr(at);
}

std::string_view takeWord(std::string_view& text) {
    text = skipBlanks(text);
    std::size_t length = 0;
    while (length < text.size() && !isBlank(text[length])) ++length;
    const auto word = text.substr(0, length);
    text.remove_prefix(length);
    return word;
}

// The pairs of one line of a font file after its first word, such as `id=0 file="digits.png"` of a page. Fonts are
// read as a screen opens, so the line is read in place: a value stays a view into the text until it is asked for. A
// key that is missing reads as 0 or as no text; of a repeated key, the last one counts.
class Fields {
public:
    explicit Fields(std::string_view line) {
        // A glyph's line has ten.
        m_fields.reserve(16);
        for (;;) {
            line = skipBlanks(line);
            const auto equals = line.find('=');
            if (equals == std::string_view::npos || equals + 1 == line.size()) return;
            const auto key = line.substr(0, equals);
            line.remove_prefix(equals + 1);
            m_fields.push_back({key, takeValue(line)});
        }
    }

    float number(std::string_view key) const {
        float number = 0;
        const auto text = numberIn(key);
        std::from_chars(text.data(), text.data() + text.size(), number);
        return number;
    }

    int whole(std::string_view key) const {
        int whole = 0;
        const auto text = numberIn(key);
        std::from_chars(text.data(), text.data() + text.size(), whole);
        return whole;
    }

    // Within double quotes, a backslash takes the next letter as it is.
    std::string text(std::string_view key) const {
        const auto value = find(key);
        if (!value.starts_with('"')) return std::string(value);
        std::string text;
        for (std::size_t at = 1; at < value.size() && value[at] != '"'; ++at) {
            if (value[at] == '\\' && at + 1 < value.size()) ++at;
            text += value[at];
        }
        return text;
    }

private:
    struct Field {
        std::string_view key, value;
    };

    // A value as it stands, or in double quotes with the quotes kept.
    static std::string_view takeValue(std::string_view& line) {
        if (!line.starts_with('"')) return takeWord(line);
        std::size_t at = 1;
        for (; at < line.size() && line[at] != '"'; ++at) {
            if (line[at] == '\\' && at + 1 < line.size()) ++at;
        }
        const auto value = line.substr(0, std::min(at + 1, line.size()));
        line.remove_prefix(value.size());
        return value;
    }

    std::string_view find(std::string_view key) const {
        const auto found = std::ranges::find(m_fields | std::views::reverse, key, &Field::key);
        return found == m_fields.rend() ? std::string_view() : found->value;
    }

    std::string_view numberIn(std::string_view key) const {
        auto text = find(key);
        if (text.starts_with('"')) text = text.substr(1, text.find('"', 1) - 1);
        if (text.starts_with('+')) text.remove_prefix(1);
        return text;
    }

    std::vector<Field> m_fields;
};

// A picture as found where the resources are searched: where, how long, which file and when last written. Fonts cut
// from pictures with the same stamps look alike.
std::string stampOf(const std::string& name) {
    const auto path = Files::find(name);
    struct stat status {};
    if (!path || ::stat(path->c_str(), &status) != 0) return name + " missing\n";
    return format("%s %d %d %d %d\n", *path, status.st_size, status.st_ino, status.st_mtim.tv_sec,
                  status.st_mtim.tv_nsec);
}

// The look of the fonts drawn from the files that a signature stamps. Looks are kept for the process, so that the
// pictures of labels are found again by fonts made anew from the same files.
const void* lookSigned(std::string signature) {
    return &*immortal<std::set<std::string>>().insert(std::move(signature)).first;
}

// What a font file says, with its pictures and typeface still to be found. Reading it needs nothing of the game's
// thread, so that the fonts of a screen can be read ahead.
struct FontFile {
    // The page of a glyph whose page the file names only later, or not at all.
    static constexpr int kNoPage = -1;
    struct Glyph {
        int page;
        Rect area;
        Vec2 offset;
        float advance;
    };
    struct Fallback {
        std::string face = kSystemFamily;
        bool isBold = true;
        float size = 28;
        Color top, bottom;
        Outline outline;
    };

    bool isFound = false;
    // The stamps of the file and of its pictures.
    std::string signature;
    float lineHeight = 34;
    float base = 27;
    Fallback fallback;
    std::map<int, std::string> pages;
    std::map<char32_t, Glyph> glyphs;
    std::map<std::pair<char32_t, char32_t>, float> kernings;

    void setMetrics(float height, float baseline) {
        lineHeight = height;
        base = baseline;
        fallback.size = std::max(1.0f, height / 1.2f);
    }

    void takeLine(std::string_view kind, const Fields& fields, const std::string& file) {
        const auto number = [&](const char* key) { return fields.number(key); };
        const auto whole = [&](const char* key) { return fields.whole(key); };
        const auto color = [&](const char* key) { return recipe::color(fields.text(key)); };
        if (kind == "common") {
            setMetrics(number("lineHeight"), number("base"));
        } else if (kind == "page") {
            pages[whole("id")] = recipe::beside(file, fields.text("file"));
        } else if (kind == "char") {
            const int page = pages.contains(whole("page")) ? whole("page") : kNoPage;
            glyphs[whole("id")] = {page,
                                   {number("x"), number("y"), number("width"), number("height")},
                                   {number("xoffset"), number("yoffset")},
                                   number("xadvance")};
        } else if (kind == "kerning") {
            kernings[{whole("first"), whole("second")}] = number("amount");
        } else if (kind == "fallback") {
            fallback = {fields.text("face"), whole("bold") != 0, std::max(1.0f, number("size")),
                        color("top"),        color("bottom"),    {color("outline"), number("outlineWidth")}};
        }
    }
};

FontFile readFontFile(const std::string& file) {
    FontFile read;
    const auto description = Files::read(file);
    read.isFound = description.has_value();
    // A description is known by its length and a hash of what it says, which changes even where a file is written
    // again within the same tick of the clock.
    read.signature = format("%s %d %d\n", Files::find(file).value_or(file), description ? description->size() : 0,
                            std::hash<std::string>()(description.value_or("")));
    std::string_view lines = description ? std::string_view(*description) : std::string_view();
    while (!lines.empty()) {
        std::string_view line = lines.substr(0, lines.find('\n'));
        lines.remove_prefix(std::min(line.size() + 1, lines.size()));
        const auto kind = takeWord(line);
        read.takeLine(kind, Fields(line), file);
    }
    for (const auto& picture : read.pages | std::views::values) read.signature += stampOf(picture);
    return read;
}

// Glyphs cut from pictures. Those it lacks are drawn from a typeface, as the file's "fallback" line describes.
class BitmapFont : public Font {
public:
    // Takes over the tables of the file rather than copying them: a font has hundreds of glyphs.
    BitmapFont(FontFile&& read, const std::string& file)
        : m_lineHeight(read.lineHeight),
          m_base(read.base),
          m_fallback{&Typeface::named(read.fallback.face, read.fallback.isBold), read.fallback.size, read.fallback.top,
                     read.fallback.bottom, read.fallback.outline},
          m_glyphs(std::move(read.glyphs)),
          m_kernings(std::move(read.kernings)),
          m_look(lookSigned("font " + read.signature)) {
        if (!read.isFound) Faults::report("missing font " + file);
        for (const auto& [id, picture] : read.pages) {
            m_pages[id] = ImageCache::getInstance()->requireToDraw(picture).image;
            m_pageFiles.push_back(picture);
        }
    }

    BitmapFont(const std::string& file, Size cell, char first)
        : m_look(lookSigned("map " + std::to_string(cell.width) + ' ' + std::to_string(cell.height) + ' ' +
                            std::to_string(first) + ' ' + stampOf(file))) {
        setMetrics(cell.height, cell.height * 0.85f);
        const auto picture = ImageCache::getInstance()->requireToDraw(file);
        constexpr int kOnlyPage = 0;
        m_pages[kOnlyPage] = picture.image;
        m_pageFiles.push_back(file);
        char32_t code = first;
        for (float y = 0; cell.height >= 1 && y + cell.height <= picture.area.height; y += cell.height) {
            for (float x = 0; cell.width >= 1 && x + cell.width <= picture.area.width; x += cell.width) {
                m_glyphs[code++] = {kOnlyPage, {{x, y}, cell}, {}, cell.width};
            }
        }
    }

    float lineHeight() const override { return m_lineHeight; }
    bool hasOwnColors() const override { return true; }
    const void* look() const override { return m_look; }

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
        const auto runs = fallbackRuns(glyphs);
        CairoSurface covered(nullptr, cairo_surface_destroy);
        if (!runs.empty()) {
            covered = coverageOf(context, [&](cairo_t* shapes) {
                for (const auto& run : runs) fillFallbacks(shapes, run);
            });
            drawOutline(context, m_fallback.outline, covered.get());
        }
        // In the order of the text, where neighbours touch.
        auto run = runs.begin();
        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            if (run != runs.end() && run->first == i) {
                paintFallbacks(context, *run++, runs.size() == 1 ? covered.get() : nullptr);
            }
            const auto found = m_glyphs.find(glyphs[i].code);
            if (found != m_glyphs.end()) drawCut(context, found->second, glyphs[i].at);
        }
    }

private:
    using Glyph = FontFile::Glyph;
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

    // A font first read while a screen was built may still wait for its pictures. A label keeps what it draws, so
    // they are decoded now rather than left out.
    void decodePages() const {
        if (std::exchange(m_hasPages, true)) return;
        for (const auto& file : m_pageFiles) ImageCache::getInstance()->find(file);
    }

    void drawCut(cairo_t* context, const Glyph& glyph, Vec2 at) const {
        const auto page = m_pages.find(glyph.page);
        if (page == m_pages.end() || !page->second || glyph.area.isEmpty()) return;
        const Vec2 corner = at + glyph.offset;
        cairo_set_source_surface(context, surfaceOf(*page->second, glyph.area).get(), std::round(corner.x),
                                 std::round(corner.y));
        cairo_paint(context);
    }

    // Glyphs that the pictures lack, next to each other on one line. They are laid once for the outline and once for
    // their line's gradient, rather than twice each.
    struct FallbackRun {
        std::size_t first;
        float baseline;
        std::vector<PlacedGlyph> glyphs;
    };

    std::vector<FallbackRun> fallbackRuns(const std::vector<PlacedGlyph>& glyphs) const {
        std::vector<FallbackRun> runs;
        bool isInRun = false;
        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            const auto& [code, at] = glyphs[i];
            if (m_glyphs.contains(code)) {
                isInRun = false;
                continue;
            }
            const float baseline = at.y + m_base;
            if (!isInRun || runs.back().baseline != baseline) runs.push_back({i, baseline, {}});
            runs.back().glyphs.push_back(glyphs[i]);
            isInRun = true;
        }
        return runs;
    }

    void fillFallbacks(cairo_t* context, const FallbackRun& run) const {
        m_fallback.face->fill(context, run.glyphs, {0, m_base}, m_fallback.size);
    }

    // Through `covered` when it holds the run alone.
    void paintFallbacks(cairo_t* context, const FallbackRun& run, cairo_surface_t* covered) const {
        cairo_pattern_t* gradient = cairo_pattern_create_linear(0, run.baseline - 0.88 * m_fallback.size, 0,
                                                                run.baseline + 0.12 * m_fallback.size);
        for (const auto& [stop, color] : {std::pair(0, m_fallback.top), std::pair(1, m_fallback.bottom)}) {
            cairo_pattern_add_color_stop_rgb(gradient, stop, color.r / 255.0, color.g / 255.0, color.b / 255.0);
        }
        cairo_set_source(context, gradient);
        cairo_pattern_destroy(gradient);
        if (covered) {
            paintThrough(context, covered);
        } else {
            paintThrough(context, coverageOf(context, [&](cairo_t* shapes) { fillFallbacks(shapes, run); }).get());
        }
    }

    float m_lineHeight = 34;
    float m_base = 27;
    Fallback m_fallback;
    std::map<int, ImagePtr> m_pages;
    std::vector<std::string> m_pageFiles;
    mutable bool m_hasPages = false;
    std::map<char32_t, Glyph> m_glyphs;
    std::map<std::pair<char32_t, char32_t>, float> m_kernings;
    const void* m_look;
};

struct LoadedFonts : Singleton<LoadedFonts> {
    std::map<std::string, std::shared_ptr<const Font>> byFile;
    // Character maps by file, cell and first character.
    std::map<std::tuple<std::string, float, float, char>, std::shared_ptr<const Font>> maps;
    // Files read ahead that no font has been made of yet.
    std::map<std::string, std::shared_ptr<FontFile>> readAhead;
};

}  // namespace

std::shared_ptr<const Font> bitmapFont(const std::string& file) {
    auto& loaded = *LoadedFonts::getInstance();
    auto& font = loaded.byFile[file];
    if (font) return font;
    if (const auto ahead = loaded.readAhead.extract(file)) {
        font = std::make_shared<BitmapFont>(std::move(*ahead.mapped()), file);
    } else {
        font = std::make_shared<BitmapFont>(readFontFile(file), file);
    }
    return font;
}

void readFontsAhead(std::vector<std::string> files) {
    const auto& loaded = *LoadedFonts::getInstance();
    std::erase_if(files, [&](const std::string& file) {
        return loaded.byFile.contains(file) || loaded.readAhead.contains(file);
    });
    if (files.empty()) return;
    // On a thread that decodes pictures: starting one of its own is felt in the frame that opens a screen.
    ImageCache::getInstance()->runOnWorker([files = std::move(files)] {
        for (const auto& file : files) {
            MainQueue::post([file, read = std::make_shared<FontFile>(readFontFile(file))] {
                auto& loaded = *LoadedFonts::getInstance();
                if (!loaded.byFile.contains(file)) loaded.readAhead.try_emplace(file, read);
            });
        }
    });
}

std::shared_ptr<const Font> characterMap(const std::string& file, Size cell, char first) {
    auto& map = LoadedFonts::getInstance()->maps[{file, cell.width, cell.height, first}];
    if (!map) map = std::make_shared<BitmapFont>(file, cell, first);
    return map;
}

}  // namespace engine
