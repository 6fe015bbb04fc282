#pragma once

#include <string>
#include <vector>

// Text cut by its width in the system font, always between characters.

// What fits the width of `count` Chinese characters, followed by "..." when something was left out.
std::string getCertainWidthOmitText(const std::string& text, float fontSize, int count);

// A line ends with the first character that takes it past `width`. There is always at least one line.
std::vector<std::string> getCertainWidthTexts(const std::string& text, float width, float fontSize);

// The first such line, followed by "..", of a text whose own width `textWidth` is more than `maxWidth`.
std::string getMaxLengthString(const std::string& text, float maxWidth, float textWidth, float fontSize);
