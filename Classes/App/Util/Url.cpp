/*
 * Builds, checks and takes apart web links without keeping any state. Values reach a query only
 * through encode, while fillTemplate inserts its text as it stands, so text that needs escaping
 * has to be encoded first. digestFileName and isDigestFileName form a pair, and getExtension
 * serves both: a change to the form of the names has to be made in both.
 */
#include "App/Util/Url.h"

#include <algorithm>

#include "App/Util/Digest.h"
#include "App/Util/Text.h"
#include "App/Util/Validators.h"

namespace util::url {

std::string encode(std::string_view value) {
    constexpr std::string_view kPlainSymbols = "-._~";
    std::string encoded;
    for (const char c : value) {
        // The character tests cover ASCII alone, so each byte of a multi-byte UTF-8 character is
        // escaped by itself: the bytes C3 A9 become "%C3%A9".
        if (IsInAlphabet(c) || IsNumeric(c) || kPlainSymbols.find(c) != std::string_view::npos) {
            encoded += c;
        } else {
            encoded += '%' + toUpper(toHex({&c, 1}));
        }
    }
    return encoded;
}

std::string encodeQuery(const Query& query) {
    std::string text;
    for (const auto& [key, value] : query) {
        // Even a pair with an empty key and value leaves "=" behind, so the text is empty only
        // before the first pair.
        if (!text.empty()) text += '&';
        text += key + '=' + encode(value);
    }
    return text;
}

bool isWebLink(std::string_view link) {
    const std::string upper = toUpper(link);
    const auto hasScheme = [&](std::string_view scheme) { return upper.starts_with(scheme) && upper != scheme; };
    return (hasScheme("HTTP://") || hasScheme("HTTPS://")) && !HasSpecialChars(link);
}

std::string fillTemplate(std::string linkTemplate, std::string_view text) {
    constexpr std::string_view kPlaceholder = "%s";
    const size_t at = linkTemplate.find(kPlaceholder);
    // The search runs once, before the insertion, so a "%s" inside the text stays as it is. A
    // template without a placeholder comes back unchanged.
    if (at != std::string::npos) linkTemplate.replace(at, kPlaceholder.size(), text);
    return linkTemplate;
}

std::string getExtension(std::string_view link) {
    // Whichever of dot and slash comes last decides: "x/y.png" gives ".png", while "a.b/c" gives
    // nothing because the slash follows the dot.
    const size_t at = link.find_last_of("./");
    return at != std::string_view::npos && link[at] == '.' ? std::string(link.substr(at)) : std::string();
}

std::string digestFileName(std::string_view link) {
    return MD5(link).toString() + getExtension(link);
}

bool isDigestFileName(std::string_view name) {
    constexpr std::size_t kDigestDigits = 32;
    const auto isDigit = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
    // The first substr stops at the end of a short name, so the second starts at most at the
    // name's size, which substr allows.
    const std::string_view digest = name.substr(0, kDigestDigits), extension = name.substr(digest.size());
    // The rest must start with its own last dot and hold no slash: ".png" passes, but ".tar.gz"
    // would give ".gz" and fails.
    return digest.size() == kDigestDigits && std::ranges::all_of(digest, isDigit) && !extension.empty() &&
           getExtension(extension) == extension;
}

}  // namespace util::url
