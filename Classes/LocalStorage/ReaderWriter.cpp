/*
 * Turns typed settings into text and back over the engine's key-value store. Booleans are saved as
 * integers, and integers and floats as strings, so each typed save ends in SaveStringToXML, where
 * both key and value are encoded; the loads run the same chain the other way. No state is held
 * here, only in the store.
 */
#include "LocalStorage/ReaderWriter.h"

#include <algorithm>
#include <cstdlib>

#include "App/Util/Base64.h"
#include "App/Util/Text.h"
#include "Engine/Core/Format.h"
#include "Engine/Services/KeyValueStore.h"

namespace util {
namespace {

constexpr char kFill = '_';

std::string floatText(float value) {
    return engine::format("%.1f", value);
}

}  // namespace

void ReaderWriter::SaveStringToXML(std::string_view key, std::string_view value) {
    SaveStringForKey(Encode(key), Encode(value));
}

std::string ReaderWriter::LoadStringFromXML(std::string_view key, std::string_view fallback) {
    // The fallback is encoded too, because Decode runs on whatever the store returns and cannot
    // tell a stored value from the fallback.
    return Decode(GetStringForKey(Encode(key), Encode(fallback)));
}

void ReaderWriter::SaveIntegerToXML(std::string_view key, int value) {
    SaveStringToXML(key, std::to_string(value));
}

int ReaderWriter::LoadIntegerFromXML(std::string_view key, int fallback) {
    return toInt(LoadStringFromXML(key, std::to_string(fallback)));
}

void ReaderWriter::SaveBooleanToXML(std::string_view key, bool value) {
    SaveIntegerToXML(key, value ? 1 : 0);
}

bool ReaderWriter::LoadBooleanFromXML(std::string_view key, bool fallback) {
    return LoadIntegerFromXML(key, fallback ? 1 : 0) == 1;
}

void ReaderWriter::SaveFloatFromXML(std::string_view key, float value) {
    SaveStringToXML(key, floatText(value));
}

float ReaderWriter::LoadFloatFromXML(std::string_view key, float fallback) {
    // The fallback passes through floatText like a saved value, so 1.26 comes back as 1.3 in
    // either case. strtof yields 0 for text that does not begin with a number.
    return std::strtof(LoadStringFromXML(key, floatText(fallback)).c_str(), nullptr);
}

std::string ReaderWriter::Encode(std::string_view bytes) {
    return base64::encode(bytes, kFill);
}

std::string ReaderWriter::Decode(std::string_view text) {
    return base64::decode({text.begin(), std::ranges::find_if_not(text, IsBase64Char)}, kFill);
}

bool ReaderWriter::IsBase64Char(char c) {
    return base64::isDigit(c);
}

void ReaderWriter::SaveStringForKey(const std::string& storedKey, const std::string& storedValue) {
    // Flushing here would restart the store's log with a wait for the disk, in the middle of a frame.
    engine::KeyValueStore::getInstance()->set(storedKey, storedValue);
}

std::string ReaderWriter::GetStringForKey(const std::string& storedKey, const std::string& storedFallback) {
    return engine::KeyValueStore::getInstance()->get(storedKey, storedFallback);
}

void ReaderWriter::Flush() {
    engine::KeyValueStore::getInstance()->flush();
}

}  // namespace util
