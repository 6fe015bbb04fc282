/*
 * Checks single characters, texts, dates and identity numbers, all by ASCII or UTF-8 byte values
 * and not by locale. The character tests are the building blocks that the text checks apply to
 * every character, and IsValidId joins the digit, date and check character tests. Checks that
 * guard an index or a parse stand first in their conditions, so their order matters.
 */
#include "App/Util/Validators.h"

#include <algorithm>
#include <array>

#include "App/Util/Text.h"
#include "App/Util/TimeUtil.h"

namespace {

constexpr size_t kShortestPassword = 6;
constexpr size_t kLongestPassword = 16;

constexpr size_t kIdLength = 18;
// The two leading digits of an identity number must form one of these.
constexpr std::array kIdRegions{11, 12, 13, 14, 15, 21, 22, 23, 31, 32, 33, 34, 35, 36, 37, 41, 42,
                                43, 44, 45, 46, 50, 51, 52, 53, 54, 61, 62, 63, 64, 65, 71, 81, 82};
// One weight for each of the 17 digits before the check character. The length of this array sets
// how many characters idCheckCharacter reads.
constexpr std::array kIdWeights{7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
// The position is the remainder of the weighted sum divided by 11, so a remainder of 2 gives 'X'.
constexpr std::string_view kIdCheckCharacters = "10X98765432";

bool isLetterOrDigit(char c) {
    return IsInAlphabet(c) || IsNumeric(c);
}

bool isVisibleAscii(char c) {
    // Starting at '!' leaves out the space. Bytes above 0x7F fail whether char is signed or not.
    return c >= '!' && c <= '~';
}

// In UTF-8, byte order is code point order.
bool isChineseCharacter(const std::string& character) {
    const auto isContinuation = [](char c) { return (c & 0xC0) == 0x80; };
    // The size test comes first because the next two index the string. The continuation tests are
    // needed since the bounds alone would let through a malformed sequence such as E5 41 41, which
    // sorts between them.
    return character.size() == 3 && isContinuation(character[1]) && isContinuation(character[2]) &&
           character >= "\u4E00" && character <= "\u9FA5";
}

bool isEmailLocalPart(std::string_view text) {
    const auto isAllowed = [](char c) { return isLetterOrDigit(c) || c == '_' || c == '.' || c == '-'; };
    // Only the ends are tied to letters and digits: "a.b" passes, ".ab" and "a-" do not. A single
    // character is too short.
    return text.size() >= 2 && isLetterOrDigit(text.front()) && isLetterOrDigit(text.back()) &&
           std::ranges::all_of(text, isAllowed);
}

bool isEmailDomain(std::string_view text) {
    if (text.find('.') == std::string_view::npos) return false;
    // Takes the labels off from the left: "mail.example.com" loses "mail", then "example", and
    // leaves "com" for the last test. An empty label, as in "a..com", fails here, and so does a
    // hyphen.
    for (size_t dot = text.find('.'); dot != std::string_view::npos; dot = text.find('.')) {
        if (!IsNumberAndChars(text.substr(0, dot))) return false;
        text.remove_prefix(dot + 1);
    }
    return text.size() >= 2 && std::ranges::all_of(text, IsInAlphabet);
}

// ISO 7064 MOD 11-2.
char idCheckCharacter(std::string_view digits) {
    // Needs at least 17 digits. Seventeen ones add up to the sum of the weights, 100; 100 % 11 is
    // 1, which gives '0'.
    size_t sum = 0;
    for (size_t i = 0; i < kIdWeights.size(); ++i) sum += static_cast<size_t>((digits[i] - '0') * kIdWeights[i]);
    return kIdCheckCharacters[sum % kIdCheckCharacters.size()];
}

}  // namespace

bool HasSpecialChars(std::string_view text) {
    // The parameter is unsigned because, where char is signed, bytes of non-ASCII characters would
    // be negative and count as control characters.
    return std::ranges::any_of(text, [](unsigned char c) { return c <= ' ' || c == 0x7F; });
}

bool IsInAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsNumeric(char c) {
    return c >= '0' && c <= '9';
}

bool IsNumbers(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, IsNumeric);
}

bool IsNumberAndChars(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, isLetterOrDigit);
}

bool IsInChinese(std::string_view text) {
    return !text.empty() && std::ranges::all_of(CharsetUtil::getUTF8CharVector(text), isChineseCharacter);
}

bool IsValidEmail(std::string_view text) {
    const size_t at = text.find('@');
    // A second '@' ends up in the domain part, where no label accepts it.
    return at != std::string_view::npos && isEmailLocalPart(text.substr(0, at)) && isEmailDomain(text.substr(at + 1));
}

bool IsComplexPassword(std::string_view text) {
    return text.size() >= kShortestPassword && text.size() <= kLongestPassword &&
           std::ranges::all_of(text, isVisibleAscii);
}

bool IsValidDate(int year, int month, int day) {
    // The month is tested first, so the day count is asked only for months 1 to 12.
    return month >= 1 && month <= 12 && day >= 1 && day <= util::TimeUtil::GetDaysByYearAndMonth(year, month);
}

bool IsValidId(std::string_view text) {
    // From here on there are 17 digits and one last character, so the substr calls below stay in
    // range and the numbers parsed consist of digits alone.
    if (text.size() != kIdLength || !IsNumbers(text.substr(0, kIdLength - 1))) return false;
    const auto number = [&](size_t at, size_t length) { return util::toInt(std::string(text.substr(at, length))); };
    // Characters 0-1 are the region, 6-9 the year, 10-11 the month and 12-13 the day. Upper-casing
    // lets a final 'x' count as 'X'.
    return std::ranges::count(kIdRegions, number(0, 2)) > 0 &&
           IsValidDate(number(6, 4), number(10, 2), number(12, 2)) &&
           util::toUpper(text).back() == idCheckCharacter(text);
}
