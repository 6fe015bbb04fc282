#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace util {

// A read-only view of one value of a parsed JSON text, made for data from outside: whatever is missing or of the
// wrong type reads as the given default, and a missing value can be looked into further. Copies are cheap and keep
// the whole document alive.
//
//     const Json reply = Json::parse(body).value_or(Json());
//     const int code = reply["code"].asInt(-1);
//     for (const Json& room : reply["roominfo"].elements()) names.push_back(room["roomname"].asString());
class Json {
public:
    // A missing value.
    Json() = default;

    // Nothing when the text is not JSON.
    static std::optional<Json> parse(std::string_view text);

    // The text as a JSON string literal, quotes included.
    static std::string quote(std::string_view text);

    bool exists() const { return m_value != nullptr; }
    bool isObject() const;
    bool isArray() const;
    bool isString() const;
    bool isNumber() const;
    bool isBool() const;

    // The first member of that name.
    Json operator[](std::string_view name) const;
    bool has(std::string_view name) const { return (*this)[name].exists(); }

    // In document order; empty unless this is an array, or an object.
    std::vector<Json> elements() const;
    std::vector<std::pair<std::string, Json>> members() const;

    // A number that has a fraction or does not fit the type gives the default.
    int asInt(int fallback = 0) const;
    std::int64_t asInt64(std::int64_t fallback = 0) const;
    std::uint64_t asUint64(std::uint64_t fallback = 0) const;
    double asDouble(double fallback = 0) const;
    bool asBool(bool fallback = false) const;
    std::string asString(std::string_view fallback = {}) const;

    // The string elements of an array.
    std::vector<std::string> asStrings() const;

private:
    Json child(const void* value) const;

    // The parser's value, untyped to keep its headers out of this one.
    std::shared_ptr<const void> m_value;
};

}  // namespace util
