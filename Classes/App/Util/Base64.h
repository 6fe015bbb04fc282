#pragma once

#include <optional>
#include <string>
#include <string_view>

// Base64 with the standard alphabet. The settings store fills with "_"; everything else with "=".
namespace util::base64 {

std::string encode(std::string_view bytes, char fill = '=');

// Line breaks and other foreign characters are skipped; the text ends at the first fill character.
std::string decode(std::string_view text, char fill = '=');

// For text that must be Base64 and nothing else: digits of the alphabet only, then, if any, the fill characters that
// complete the last group of four. Anything else gives nothing.
std::optional<std::string> decodeStrict(std::string_view text, char fill = '=');

bool isDigit(char c);

}  // namespace util::base64
