/*
 * Cuts text to a width by adding one character at a time and measuring the string so far. The dots
 * that mark a cut are not measured, so a shortened text can come out wider than the limit.
 */
#include "App/Util/TextLayout.h"

#include "App/Util/Text.h"
#include "Engine/Text/Label.h"

namespace {

float widthOf(const std::string& text, float fontSize) {
    return engine::labelWidth(text, fontSize);
}

}  // namespace

std::string getCertainWidthOmitText(const std::string& text, float fontSize, int count) {
    // Most names fit whole, and are then measured once rather than once a character.
    if (widthOf(text, fontSize) <= fontSize * count) return text;
    std::string kept;
    for (const auto& character : CharsetUtil::getUTF8CharVector(text)) {
        if (widthOf(kept + character, fontSize) > fontSize * count) return kept + "...";
        kept += character;
    }
    return kept;
}

std::vector<std::string> getCertainWidthTexts(const std::string& text, float width, float fontSize) {
    if (fontSize <= 0) return {text};
    // Starting with one empty line keeps back() valid and makes empty text give one line.
    std::vector<std::string> lines(1);
    for (const auto& character : CharsetUtil::getUTF8CharVector(text)) {
        // Measures the line before adding to it: with characters 10 wide and a width of 25, a line
        // closes at 30, after three.
        if (widthOf(lines.back(), fontSize) > width) lines.emplace_back();
        lines.back() += character;
    }
    return lines;
}

std::string getMaxLengthString(const std::string& text, float maxWidth, float textWidth, float fontSize) {
    if (maxWidth >= textWidth) return text;
    const std::string line = getCertainWidthTexts(text, std::trunc(maxWidth), fontSize).front();
    return line == text ? text : line + "..";
}
