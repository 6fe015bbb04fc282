#pragma once

#include <string>
#include <string_view>

namespace util {

// The only door to the stored settings. Keys and values are kept Base64-encoded with "_" as the fill, so a value
// may hold any bytes. Every save is written at once and outlives a killed process; the game flushes when it goes to the
// background, and the store when it closes. Later builds must read what earlier ones wrote.
class ReaderWriter {
public:
    static void SaveStringToXML(std::string_view key, std::string_view value);
    static std::string LoadStringFromXML(std::string_view key, std::string_view fallback = {});

    static void SaveIntegerToXML(std::string_view key, int value);
    static int LoadIntegerFromXML(std::string_view key, int fallback = 0);

    // Only a stored 1 is true.
    static void SaveBooleanToXML(std::string_view key, bool value);
    static bool LoadBooleanFromXML(std::string_view key, bool fallback = false);

    // Floats keep one decimal, and so does the fallback.
    static void SaveFloatFromXML(std::string_view key, float value);
    static float LoadFloatFromXML(std::string_view key, float fallback = 0);

    // Decoding stops at the first character that is not Base64.
    static std::string Encode(std::string_view bytes);
    static std::string Decode(std::string_view text);
    static bool IsBase64Char(char c);

    // The store as it is, without encoding.
    static void SaveStringForKey(const std::string& storedKey, const std::string& storedValue);
    static std::string GetStringForKey(const std::string& storedKey, const std::string& storedFallback);
    static void Flush();
};

}  // namespace util
