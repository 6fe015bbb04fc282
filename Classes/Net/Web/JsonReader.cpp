/*
 * Turns members of parsed JSON into plain C++ values, so that a missing or mistyped member yields
 * a fallback instead of an error.
 */
#include "Net/Web/JsonReader.h"

#include <algorithm>
#include <charconv>

int readJsonValueInt32(const util::Json& object, std::string_view name, int fallback) {
    return object[name].asInt(fallback);
}

std::int64_t readJsonValueInt64(const util::Json& object, std::string_view name, std::int64_t fallback) {
    return object[name].asInt64(fallback);
}

std::uint64_t readJsonValueUint64(const util::Json& object, std::string_view name, std::uint64_t fallback) {
    return object[name].asUint64(fallback);
}

double readJsonValueDouble(const util::Json& object, std::string_view name, double fallback) {
    return object[name].asDouble(fallback);
}

std::string readJsonValueString(const util::Json& object, std::string_view name, std::string_view fallback) {
    return object[name].asString(fallback);
}

bool readJsonValueBool(const util::Json& object, std::string_view name, bool fallback) {
    // asBool gets no fallback here, so presence is checked first; without that, a caller's
    // fallback of true would be lost for an absent member.
    return object.has(name) ? object[name].asBool() : fallback;
}

bool JsonReader::has(std::initializer_list<std::string_view> names) const {
    return std::ranges::all_of(names, [this](std::string_view name) { return m_json.has(name); });
}

int JsonReader::numberInText(std::string_view name) const {
    const std::string text = readJsonValueString(m_json, name);
    int number = 0;
    // Parsing stops at the first character that doesn't fit, and a failure leaves the 0 in place:
    // "12px" gives 12, "-5" gives -5, while " 7" and a number too large for an int give 0.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

std::vector<int> JsonReader::numbers(std::string_view name) const {
    // Each element yields one entry, so positions match those in the array.
    return list(name, [](const JsonReader& element) { return element.json().asInt(); });
}

std::vector<JsonReader> JsonReader::elements() const {
    const auto values = m_json.elements();
    return {values.begin(), values.end()};
}
