#include "Tools/Sandbox/Text.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <charconv>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace sandbox {

namespace {

constexpr int64_t kZoneOffset = 8 * kHour;

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace

Date dateOf(int64_t secondsSince1970) {
    const std::time_t shifted = secondsSince1970 + kZoneOffset;
    std::tm parts{};
    gmtime_r(&shifted, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    const int year = parts.tm_year + 1900;
    const int month = parts.tm_mon + 1;
    const auto lastDay = (std::chrono::year(year) / month / std::chrono::last).day();
    return {year, month, parts.tm_mday, static_cast<int>(static_cast<unsigned>(lastDay)), text};
}

int64_t dayNumberOf(int64_t secondsSince1970) {
    return (secondsSince1970 + kZoneOffset) / kDay;
}

int64_t toNumber(std::string_view text) {
    int64_t number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

std::string toBase64(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytesOf(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string sha256(std::string_view bytes) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(bytesOf(bytes), bytes.size(), digest);
    return toBase64({reinterpret_cast<const char*>(digest), sizeof digest});
}

std::optional<std::string> readFile(const std::string& path) {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored)) return std::nullopt;
    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return content.str();
}

}  // namespace sandbox
