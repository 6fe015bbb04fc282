/*
 * Takes one line off the front of a text in a single pass, placing each glyph after the one before
 * it and noting the latest spot where a break is allowed. When a glyph would overrun the width,
 * the line is cut back to that spot. The caller drops the bytes used and calls again for the next
 * line.
 */
#include "Engine/Text/LineBreaker.h"

#include <cctype>

#include "Engine/Text/Utf8.h"

namespace engine {
namespace {

constexpr float kTolerance = 0.01f;

bool mayBreakBetween(char32_t left, char32_t right) {
    constexpr std::u32string_view kNeverFirst = U" ，。、；：！？）》」』】”’,.;:!?)]%";
    constexpr std::u32string_view kNeverLast = U"（《「『【“‘([";
    const auto isInWord = [](char32_t code) { return code < 0x80 && std::isalnum(static_cast<int>(code)); };
    return !(isInWord(left) && isInWord(right)) && kNeverFirst.find(right) == kNeverFirst.npos &&
           kNeverLast.find(left) == kNeverLast.npos;
}

}  // namespace

TextLine firstLine(std::string_view text, const Font& font, float maxWidth, float kerning) {
    struct {
        std::size_t glyphs = 0, bytes = 0;
        float width = 0;
    } lastBreak;

    TextLine line;
    while (line.bytes < text.size() && !line.endsInLineFeed) {
        const auto [code, length] = characterAt(text, line.bytes);
        line.endsInLineFeed = code == U'\n';
        if (code != U'\n' && code != U'\r') {
            const bool isFirst = line.glyphs.empty();
            const float x = isFirst ? 0 : line.width + kerning + font.kerning(line.glyphs.back().code, code);
            if (!isFirst && mayBreakBetween(line.glyphs.back().code, code))
                lastBreak = {line.glyphs.size(), line.bytes, line.width};
            // A space may hang past the width. With advances of 10, no kerning and a width of 35,
            // "ab cd" overruns at c and is cut to "ab ", 3 bytes and 30 wide.
            if (!isFirst && maxWidth > 0 && code != U' ' && x + font.advance(code) > maxWidth + kTolerance) {
                // With no break noted, the line ends before this character, even inside a word.
                if (lastBreak.glyphs == 0) return line;
                line.glyphs.resize(lastBreak.glyphs);
                return {std::move(line.glyphs), lastBreak.width, lastBreak.bytes};
            }
            line.glyphs.push_back({code, {x, 0}});
            line.width = x + font.advance(code);
        }
        line.bytes += length;
    }
    return line;
}

}  // namespace engine
