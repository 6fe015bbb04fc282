#pragma once

#include "Tools/ArtGen/Drawing/Image.h"

namespace artgen {

// Where a line's baseline lies below the top of its square of Chinese characters, in font sizes.
inline constexpr double kAscent = 0.88;

struct TextStyle {
    std::string family = "Noto Sans CJK SC";
    bool bold = true;
    double size = 24;
    double spacing = 0;
    double leading = 1.35;
    // 0 for lines of any length.
    double wrapWidth = 0;
    // Of each line within the block: 0 left, 0.5 centred, 1 right.
    double alignment = 0;
};

// The outlines of a text whose first line of characters has its top left corner at the origin.
struct Lettering {
    Path outlines;
    double width = 0;
    double height = 0;
};

Lettering shapeText(const std::string& text, const TextStyle& style);

// A colour symbol at the only size its font has.
Image renderEmoji(const std::string& symbol);

bool isFontInstalled(const std::string& family);

}  // namespace artgen
