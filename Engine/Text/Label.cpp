#include "Engine/Text/Label.h"

#include <deque>
#include <list>
#include <optional>
#include <unordered_map>

#include "Engine/Core/Immortal.h"
#include "Engine/Graphics/Canvas.h"
#include "Engine/Text/LineBreaker.h"
#include "Engine/Text/Utf8.h"

namespace engine {

// A text laid out in a box of its own, whose top left is (0, 0). The pictures drawn from it are kept by it, so its
// glyphs are hashed once.
struct TextBlock {
    std::vector<PlacedGlyph> glyphs;
    Size size;
    int lineCount = 0;

    std::size_t hash() const;
    std::size_t bytes() const { return sizeof(TextBlock) + glyphs.capacity() * sizeof(PlacedGlyph); }

private:
    mutable std::optional<std::size_t> m_hash;
};

std::size_t TextBlock::hash() const {
    if (m_hash) return *m_hash;
    std::size_t hash = glyphs.size();
    // Adding zero makes -0 and +0, which compare equal, hash alike.
    const auto mix = [&hash](auto value) { hash = hash * 1'000'003 ^ std::hash<decltype(value)>()(value + 0); };
    for (const auto& [code, at] : glyphs) {
        mix(code);
        mix(at.x);
        mix(at.y);
    }
    m_hash = hash;
    return hash;
}

namespace {

constexpr float kLongestPictureSide = 8192;
constexpr float kHighestDensity = 4;
// About 8 MB of pictures, with the texts that they were drawn from.
constexpr std::size_t kKeptBytes = 9'000'000;

template <class Align>
float shareBefore(Align align) {
    return static_cast<float>(align) / 2;
}

std::vector<TextLine> linesOf(std::string_view text, const Font& font, float maxWidth, float kerning) {
    std::vector<TextLine> lines;
    while (!text.empty() || (!lines.empty() && lines.back().endsInLineFeed)) {
        lines.push_back(firstLine(text, font, maxWidth, kerning));
        text.remove_prefix(lines.back().bytes);
    }
    return lines;
}

// The widest line's, in whole points.
float widthOf(const std::vector<TextLine>& lines) {
    float widest = 0;
    for (const auto& line : lines) widest = std::max(widest, line.width);
    return std::ceil(widest - 0.01f);
}

// At most the density that keeps a picture of that size in points within the longest side.
float densityWithin(Size size, float wanted) {
    return std::min(wanted, kLongestPictureSide / std::max(size.width, size.height));
}

// Pixels per point, in coarse steps so that a label that grows is seldom drawn anew.
float densityFor(const Transform& transform, Size size) {
    return densityWithin(
        size, std::clamp(std::ceil(std::hypot(transform.xx, transform.yx) * 2 - 0.01f) / 2, 1.0f, kHighestDensity));
}

Size pixelsOf(Size size, float density) {
    return {std::ceil(size.width * density), std::ceil(size.height * density)};
}

std::size_t bytesOf(Size pixels) {
    return static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height) * sizeof(std::uint32_t);
}

// What a label's picture is drawn from. The font is known by its look, so that a font made anew from the same file
// finds the pictures of the one before. The text is the label's own laid-out block, shared and not copied.
struct PictureKey {
    const void* look;
    std::shared_ptr<const TextBlock> block;
    Size size;
    Color ink;
    Outline outline;
    float margin;
    float density;

    bool operator==(const PictureKey& other) const {
        return look == other.look && size == other.size && ink == other.ink && outline == other.outline &&
               margin == other.margin && density == other.density &&
               (block == other.block || block->glyphs == other.block->glyphs);
    }
};

struct PictureKeyHash {
    std::size_t operator()(const PictureKey& key) const {
        std::size_t hash = std::hash<const void*>()(key.look) ^ key.block->hash();
        const auto mix = [&hash](auto value) { hash = hash * 1'000'003 ^ std::hash<decltype(value)>()(value + 0); };
        mix(key.size.width);
        mix(key.size.height);
        mix(key.ink.r | key.ink.g << 8 | key.ink.b << 16);
        mix(key.outline.width);
        mix(key.density);
        return hash;
    }
};

// The pictures of the texts drawn lately, for labels that show one again: a button made anew for every result, a hint
// that comes back every hand. A screen of new labels asks for hundreds that are not kept, so they are found by hash.
// What it keeps, pictures and the texts they were drawn from, stays within its bytes; a picture larger than all of them
// is not kept.
class KeptPictures {
public:
    // The picture drawn from the key, which is then the last to be let go.
    ImagePtr find(const PictureKey& key) {
        const auto found = m_byKey.find(key);
        if (found == m_byKey.end()) return nullptr;
        m_byUse.splice(m_byUse.begin(), m_byUse, found->second);
        return found->second->picture;
    }

    void keep(PictureKey key, ImagePtr picture) {
        const std::size_t bytes = picture->pixels.size() * sizeof(std::uint32_t) + key.block->bytes();
        if (bytes > kKeptBytes || m_byKey.contains(key)) return;
        m_bytes += bytes;
        m_byUse.push_front({nullptr, std::move(picture), bytes});
        const auto kept = m_byKey.emplace(std::move(key), m_byUse.begin()).first;
        m_byUse.front().key = &kept->first;
        while (m_bytes > kKeptBytes) {
            m_bytes -= m_byUse.back().bytes;
            m_byKey.erase(*m_byUse.back().key);
            m_byUse.pop_back();
        }
    }

    std::size_t bytes() const { return m_bytes; }

private:
    struct Kept {
        const PictureKey* key;
        ImagePtr picture;
        std::size_t bytes;
    };
    // The most lately used first.
    std::list<Kept> m_byUse;
    std::unordered_map<PictureKey, std::list<Kept>::iterator, PictureKeyHash> m_byKey;
    std::size_t m_bytes = 0;
};

// Glyphs asked for ahead of the labels that will show them, in the order asked.
struct GlyphAhead {
    std::shared_ptr<const Font> font;
    char32_t code;
    float density;
};
struct GlyphsAhead : std::deque<GlyphAhead> {};

// The density of the picture that a label drew last: most labels stand at the screen's scale, and share it.
float densityOfLastPicture = 1;

}  // namespace

Label::Label(std::string text, std::shared_ptr<const Font> font, float kerning)
    : m_text(std::move(text)), m_font(std::move(font)), m_kerning(kerning) {
    setAnchor(Anchor::Center);
    layOutAnew();
}

void Label::setText(std::string text) {
    if (text == m_text) return;
    m_text = std::move(text);
    layOutAnew();
}

void Label::setFont(std::shared_ptr<const Font> font) {
    if (font == m_font) return;
    m_font = std::move(font);
    layOutAnew();
}

void Label::setFontSize(float size) {
    setFont(systemFont(size));
}

void Label::setAlignment(TextAlign align, VerticalAlign vertical) {
    if (align == m_align && vertical == m_verticalAlign) return;
    m_align = align;
    m_verticalAlign = vertical;
    layOutAnew();
}

void Label::setDimensions(float width, float height) {
    if (Size{width, height} == m_dimensions) return;
    m_dimensions = {width, height};
    layOutAnew();
}

void Label::setMaxLineWidth(float width) {
    if (width == m_maxLineWidth) return;
    m_maxLineWidth = width;
    layOutAnew();
}

void Label::setKerning(float kerning) {
    if (kerning == m_kerning) return;
    m_kerning = kerning;
    layOutAnew();
}

void Label::setLineHeight(float height) {
    if (height == m_lineHeight) return;
    m_lineHeight = height;
    layOutAnew();
}

void Label::setOutline(Color color, float width) {
    m_outlineColor = color;
    m_outlineWidth = width;
    // The outline changes the picture, not the lines or the size.
    m_picture.reset();
    invalidate();
}

int Label::getLineCount() const {
    return block().lineCount;
}

float Label::margin() const {
    return std::ceil(m_font->lineHeight() / 5 + m_outlineWidth);
}

Size Label::pictureSize() const {
    const TextBlock& laidOut = block();
    const float around = 2 * margin();
    return {std::ceil(laidOut.size.width + around), std::ceil(laidOut.size.height + around)};
}

std::size_t Label::pictureBytes() const {
    if (block().glyphs.empty()) return 0;
    const Size size = pictureSize();
    return bytesOf(pixelsOf(size, densityWithin(size, m_pictureDensity > 0 ? m_pictureDensity : 1)));
}

std::size_t Label::heldBytes() const {
    return m_text.size() + block().glyphs.capacity() * sizeof(PlacedGlyph);
}

std::size_t Label::heldBytesAtMost(std::string_view text) {
    // A glyph at most for each character, a byte that is not one included.
    return text.size() + static_cast<std::size_t>(characterCount(text)) * sizeof(PlacedGlyph);
}

std::size_t keptLabelPictureBytes() {
    return immortal<KeptPictures>().bytes();
}

void Label::layOutAnew() {
    m_block.reset();
    m_picture.reset();
    unsettleSize();
}

const TextBlock& Label::block() const {
    // Reading the size lays the text out when it waits to be.
    getSize();
    return *m_block;
}

Size Label::workOutSize() {
    const float maxWidth = m_dimensions.width > 0 ? m_dimensions.width : m_maxLineWidth;
    const float lineHeight = m_lineHeight > 0 ? m_lineHeight : m_font->lineHeight();

    // Each line's glyphs go straight into the block, placed from x = 0 until the widest line is known; meanwhile only
    // where each line with glyphs begins is kept, so that laying out holds little beside what the label keeps.
    struct Placed {
        std::size_t firstGlyph;
        float width;
    };
    std::vector<Placed> placed;
    auto block = std::make_shared<TextBlock>();
    block->glyphs.reserve(static_cast<std::size_t>(characterCount(m_text)));
    float widest = 0;
    std::string_view text = m_text;
    for (bool endsInLineFeed = false; !text.empty() || endsInLineFeed;) {
        const TextLine line = firstLine(text, *m_font, maxWidth, m_kerning);
        text.remove_prefix(line.bytes);
        endsInLineFeed = line.endsInLineFeed;
        widest = std::max(widest, line.width);
        if (!line.glyphs.empty()) placed.push_back({block->glyphs.size(), line.width});
        const float y = lineHeight * block->lineCount++ + (lineHeight - m_font->lineHeight()) / 2;
        for (const auto& [code, at] : line.glyphs) block->glyphs.push_back({code, {at.x, y + at.y}});
    }
    // As wide as the widest line, in whole points.
    block->size = {m_dimensions.width > 0 ? m_dimensions.width : std::ceil(widest - 0.01f),
                   lineHeight * block->lineCount};
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const float before = std::round((block->size.width - placed[i].width) * shareBefore(m_align));
        const std::size_t end = i + 1 < placed.size() ? placed[i + 1].firstGlyph : block->glyphs.size();
        for (std::size_t glyph = placed[i].firstGlyph; glyph < end; ++glyph)
            block->glyphs[glyph].at.x = before + block->glyphs[glyph].at.x;
    }

    m_block = block;
    return {block->size.width, m_dimensions.height > 0 ? m_dimensions.height : block->size.height};
}

void Label::draw(Canvas& canvas, const Paint& paint) const {
    const TextBlock& laidOut = block();
    if (laidOut.glyphs.empty() || paint.color.a == 0) return;
    const float margin = this->margin();
    const Size size = pictureSize();
    const float density = densityFor(paint.transform, size);
    const Color ink = m_font->hasOwnColors() ? Colors::White : Color{paint.color.r, paint.color.g, paint.color.b};

    if (!m_picture || density != m_pictureDensity || ink != m_pictureColor) {
        if (!mayDrawPicture(bytesOf(pixelsOf(size, density)))) {
            m_picture.reset();
            return;
        }
        m_picture = pictureOf(size, ink, margin, density);
        densityOfLastPicture = density;
        m_pictureDensity = density;
        m_pictureColor = ink;
    }

    Paint picturePaint = paint;
    if (!m_font->hasOwnColors()) picturePaint.color = {255, 255, 255, paint.color.a};
    const Size drawn = m_picture->size() * (1 / density);
    const float top =
        getHeight() - std::round((getHeight() - laidOut.size.height) * shareBefore(m_verticalAlign)) + margin;
    canvas.drawFrame(m_picture, {{-margin, top - drawn.height}, drawn}, picturePaint);
}

ImagePtr Label::pictureOf(Size size, Color ink, float margin, float density) const {
    auto& kept = immortal<KeptPictures>();
    PictureKey key{m_font->look(), m_block, size, ink, {m_outlineColor, m_outlineWidth}, margin, density};
    if (auto picture = kept.find(key)) return picture;

    const Size pixels = pixelsOf(size, density);
    auto picture = std::make_shared<Image>(pixels.width, pixels.height);
    const auto context = contextOn(*picture);
    cairo_scale(context.get(), density, density);
    cairo_translate(context.get(), margin, margin);
    m_font->draw(context.get(), m_block->glyphs, ink, key.outline);
    kept.keep(std::move(key), picture);
    return picture;
}

void drawGlyphsAhead(std::string_view characters, std::shared_ptr<const Font> font) {
    auto& waiting = immortal<GlyphsAhead>();
    for (std::size_t at = 0; at < characters.size();) {
        const auto [code, length] = characterAt(characters, at);
        waiting.push_back({font, code, densityOfLastPicture});
        at += length;
    }
}

bool hasGlyphsAhead() {
    return !immortal<GlyphsAhead>().empty();
}

void drawAGlyphAhead() {
    auto& waiting = immortal<GlyphsAhead>();
    while (!waiting.empty()) {
        const GlyphAhead next = std::move(waiting.front());
        waiting.pop_front();
        if (next.font->drawAhead(next.code, next.density)) return;
    }
}

RefPtr<Label> label(std::string text, float fontSize, Color color) {
    auto made = make<Label>(std::move(text), systemFont(fontSize));
    made->setColor(color);
    return made;
}

float labelWidth(std::string_view text, float fontSize) {
    return widthOf(linesOf(text, *systemFont(fontSize), 0, 0));
}

RefPtr<Label> bitmapLabel(std::string text, const std::string& fontFile, float kerning) {
    return make<Label>(std::move(text), bitmapFont(fontFile), kerning);
}

}  // namespace engine
