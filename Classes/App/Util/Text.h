#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Format.h"

// UTF-8 text taken character by character. A stray continuation byte counts as a character, and a character cut
// short is the rest of the text.
namespace CharsetUtil {

// False for broken text and for characters of four bytes or more, which the servers cannot store.
bool isValidUTF8String(std::string_view text);

int getUTF8CharCount(std::string_view text);
std::vector<std::string> getUTF8CharVector(std::string_view text);

// The first `count` characters.
std::string getBlockedUTF8Text(std::string_view text, int count);

// The first `count` + 1 characters of at most three bytes; longer characters are left out.
std::string getBlockedUniversalUTF8Text(std::string_view text, int count);

// The pieces between the matches of a regular expression.
std::vector<std::string> getSplitStrs(const std::string& text, const std::string& pattern);

}  // namespace CharsetUtil

// The display length: 1 for a one-byte character, 2 for any other.
int GetStringLength(std::string_view text);

// A tag for a name: its first multi-byte character, or its first two letters if a letter comes earlier.
std::string GetShort(std::string_view text);

// Each byte, masked, as three digits, and back. It hides text from a glance and no more.
std::string Encrypt(std::string_view text);
std::string Decrypt(std::string_view digits);

namespace util {

template <typename... Args>
std::string str_format(const char* format, const Args&... args) {
    return engine::format(format, args...);
}

// ASCII letters only; other bytes stay.
std::string toUpper(std::string_view text);

// The decimal number at the start of the text; 0 when there is none, the nearest limit when it does not fit.
int toInt(const std::string& text);

}  // namespace util
