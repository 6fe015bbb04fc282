#include "App/Util/Base64.h"

#include <algorithm>
#include <cstdint>

namespace util::base64 {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kDigitBits = 6;
constexpr int kByteBits = 8;
constexpr std::uint32_t kDigitMask = 0x3F;

}  // namespace

std::string encode(std::string_view bytes, char fill) {
    std::string text;
    std::uint32_t bits = 0;
    int pending = 0;
    for (const char byte : bytes) {
        bits = bits << kByteBits | static_cast<unsigned char>(byte);
        pending += kByteBits;
        while (pending >= kDigitBits) {
            pending -= kDigitBits;
            text += kAlphabet[bits >> pending & kDigitMask];
        }
    }
    if (pending > 0) text += kAlphabet[bits << (kDigitBits - pending) & kDigitMask];
    while (text.size() % 4 != 0) text += fill;
    return text;
}

std::string decode(std::string_view text, char fill) {
    std::string bytes;
    std::uint32_t bits = 0;
    int pending = 0;
    for (const char c : text.substr(0, text.find(fill))) {
        const size_t digit = kAlphabet.find(c);
        if (digit == std::string_view::npos) continue;
        bits = bits << kDigitBits | static_cast<std::uint32_t>(digit);
        pending += kDigitBits;
        if (pending >= kByteBits) {
            pending -= kByteBits;
            bytes += static_cast<char>(bits >> pending);
        }
    }
    return bytes;
}

std::optional<std::string> decodeStrict(std::string_view text, char fill) {
    constexpr size_t kGroup = 4;
    constexpr size_t kMostFill = 2;
    const std::string_view digits = text.substr(0, text.find_last_not_of(fill) + 1);
    const size_t fills = text.size() - digits.size();
    if (digits.size() % kGroup == 1 || fills > kMostFill || (fills > 0 && text.size() % kGroup != 0)) {
        return std::nullopt;
    }
    if (!std::ranges::all_of(digits, isDigit)) return std::nullopt;
    return decode(digits, fill);
}

bool isDigit(char c) {
    return kAlphabet.find(c) != std::string_view::npos;
}

}  // namespace util::base64
