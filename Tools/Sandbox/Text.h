#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sandbox {

constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 24 * kHour;

// A moment on the servers' clock, which runs at UTC+8.
struct Date {
    int year = 0;
    int month = 0;
    int day = 0;
    int daysInMonth = 0;
    std::string text;  // "2024-03-10 08:00:00"
};

Date dateOf(int64_t secondsSince1970);
int64_t dayNumberOf(int64_t secondsSince1970);

// The leading decimal number of a text, or 0.
int64_t toNumber(std::string_view text);
std::string toBase64(std::string_view bytes);
std::string sha256(std::string_view bytes);
std::optional<std::string> readFile(const std::string& path);

}  // namespace sandbox
