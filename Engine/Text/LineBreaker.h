#pragma once

#include <string_view>

#include "Engine/Text/Font.h"

namespace engine {

// One line of a text, with its glyphs placed from x = 0.
struct TextLine {
    std::vector<PlacedGlyph> glyphs;
    float width = 0;
    // How much of the text the line uses up, a closing line feed included.
    std::size_t bytes = 0;
    bool endsInLineFeed = false;
};

// The first line of a text that wraps at `maxWidth` (0: nowhere). Latin words stay whole where they can, and closing
// punctuation does not begin a line. The line holds at least one character, however narrow the room.
TextLine firstLine(std::string_view text, const Font& font, float maxWidth, float kerning = 0);

}  // namespace engine
