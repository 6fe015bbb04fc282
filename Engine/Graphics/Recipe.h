/*
 * Loads a JSON file into a document and picks values out of it by name or index. The lookups hand
 * out references or views into that document, so it must outlive them, while the readers of single
 * values return copies.
 */
#pragma once

#include <rapidjson/document.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Engine/Core/Geometry.h"
#include "Engine/Services/Files.h"

// Reading of the engine's own description files. Whatever is missing or of the wrong type gives the fallback.
namespace engine::recipe {

using Json = rapidjson::Value;

// A file that can't be read is parsed as empty text, which fails and leaves the document null, so
// later lookups fall back.
inline rapidjson::Document read(const std::string& file) {
    rapidjson::Document document;
    document.Parse(Files::read(file).value_or("").c_str());
    return document;
}

inline const Json& member(const Json& object, const char* name) {
    // One shared null stands in for an absent member, so lookups can be nested without checks
    // between them.
    static const Json none;
    return object.IsObject() && object.HasMember(name) ? object[name] : none;
}

inline Json::ConstArray elements(const Json& array) {
    static const Json none(rapidjson::kArrayType);
    return (array.IsArray() ? array : none).GetArray();
}

inline Json::ConstObject members(const Json& object) {
    static const Json none(rapidjson::kObjectType);
    return (object.IsObject() ? object : none).GetObject();
}

inline float number(const Json& value, float fallback = 0) {
    return value.IsNumber() ? value.GetFloat() : fallback;
}

inline float numberAt(const Json& array, unsigned index) {
    // A value that is no array counts as having no elements, so it is never indexed.
    return index < elements(array).Size() ? number(array[index]) : 0;
}

inline Vec2 pair(const Json& array) {
    return {numberAt(array, 0), numberAt(array, 1)};
}

inline std::string text(const Json& value) {
    return value.IsString() ? value.GetString() : "";
}

// Reads "#rrggbb".
inline Color color(const std::string& hex, Color fallback = Colors::White) {
    if (hex.size() < 7) return fallback;
    const auto rgb = std::strtoul(hex.substr(1, 6).c_str(), nullptr, 16);
    // The casts keep the low byte: "#ff8000" gives 255, 128, 0.
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb)};
}

// For "a/b.json" and "c.png" this gives "a/c.png".
inline std::string beside(const std::string& file, const std::string& name) {
    return std::filesystem::path(file).replace_filename(name);
}

}  // namespace engine::recipe
