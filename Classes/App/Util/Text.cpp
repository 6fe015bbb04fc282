/*
 * Splits UTF-8 text into characters by their lead bytes, and builds counting, cutting, checking
 * and display length on that split. Nearly all of it goes through getUTF8CharVector, so a change
 * to how a character is delimited reaches the callers of these functions too. Encrypt and Decrypt
 * work on bytes instead, and must agree on the mask and on three digits a byte.
 */
#include "App/Util/Text.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <regex>

#include "App/Config/Deployment.h"
#include "App/Util/Validators.h"

namespace {

constexpr size_t kLongestStorableChar = 3;
constexpr size_t kDigitsPerScrambledByte = 3;

size_t charLength(char leadByte) {
    // Plain char may be signed, and a lead byte such as 0xE4 would then be negative and fail every
    // comparison below.
    const auto lead = static_cast<unsigned char>(leadByte);
    if (lead >= 0xFC) return 6;
    if (lead >= 0xF8) return 5;
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

bool hasTopBit(char c) {
    return (c & 0x80) != 0;
}

}  // namespace

namespace CharsetUtil {

bool isValidUTF8String(std::string_view text) {
    return std::ranges::all_of(getUTF8CharVector(text), [](const std::string& character) {
        const size_t length = charLength(character.front());
        // The size differs from the length only when the text ends inside its last character, as
        // with two bytes after which a third is due.
        return length <= kLongestStorableChar && character.size() == length &&
               std::all_of(character.begin() + 1, character.end(), hasTopBit);
    });
}

int getUTF8CharCount(std::string_view text) {
    return static_cast<int>(getUTF8CharVector(text).size());
}

std::vector<std::string> getUTF8CharVector(std::string_view text) {
    std::vector<std::string> characters;
    // Advances by the bytes actually taken. substr() stops at the end of the text and takes at
    // least one byte, so the loop always ends.
    for (size_t at = 0; at < text.size(); at += characters.back().size()) {
        characters.emplace_back(text.substr(at, charLength(text[at])));
    }
    return characters;
}

std::string getBlockedUTF8Text(std::string_view text, int count) {
    size_t end = 0;
    // The end may pass the text's size when the last character is cut short; substr() below limits
    // it.
    for (int kept = 0; kept < count && end < text.size(); ++kept) end += charLength(text[end]);
    return std::string(text.substr(0, end));
}

std::string getBlockedUniversalUTF8Text(std::string_view text, int count) {
    std::string result;
    int kept = 0;
    for (const std::string& character : getUTF8CharVector(text)) {
        if (character.size() > kLongestStorableChar) continue;
        result += character;
        // The count is tested after the append, so a `count` of 2 stops at the third character.
        if (++kept > count) break;
    }
    return result;
}

std::vector<std::string> getSplitStrs(const std::string& text, const std::string& pattern) {
    constexpr int kTextBetweenMatches = -1;
    // The iterators refer to this object, so it needs a name that outlives them. A malformed
    // pattern throws std::regex_error. A match at the very start yields an empty first piece, but
    // one at the very end adds none.
    const std::regex separator(pattern);
    return {std::sregex_token_iterator(text.begin(), text.end(), separator, kTextBetweenMatches),
            std::sregex_token_iterator()};
}

}  // namespace CharsetUtil

int GetStringLength(std::string_view text) {
    int length = 0;
    for (const std::string& character : CharsetUtil::getUTF8CharVector(text)) length += character.size() == 1 ? 1 : 2;
    return length;
}

std::string GetShort(std::string_view text) {
    std::string letters;
    for (const std::string& character : CharsetUtil::getUTF8CharVector(text)) {
        // Once a letter is held, a multi-byte character can no longer become the tag by itself.
        if (character.size() > 1 && letters.empty()) return character;
        if (IsInAlphabet(character.front())) letters += character;
        if (letters.size() == 2) break;
    }
    return letters;
}

std::string Encrypt(std::string_view text) {
    std::string digits;
    // Without the 0xFF a negative char could print a minus sign and break the three-digit step
    // that Decrypt relies on.
    for (const char c : text) digits += engine::format("%03d", (c ^ config::deployment().scrambleMask) & 0xFF);
    return digits;
}

std::string Decrypt(std::string_view digits) {
    std::string text;
    // One or two digits left over at the end are dropped.
    for (; digits.size() >= kDigitsPerScrambledByte; digits.remove_prefix(kDigitsPerScrambledByte)) {
        const int value = util::toInt(std::string(digits.substr(0, kDigitsPerScrambledByte)));
        text += static_cast<char>(value ^ config::deployment().scrambleMask);
    }
    return text;
}

namespace util {

std::string toUpper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

int toInt(const std::string& text) {
    // strtoll() stops at its own limits on overflow, and the clamp then narrows to int:
    // "3000000000" gives 2147483647.
    return static_cast<int>(std::clamp<long long>(std::strtoll(text.c_str(), nullptr, 10), INT_MIN, INT_MAX));
}

}  // namespace util
