/*
 * Reads JSON through RapidJSON and hands out views that share ownership of the parsed document.
 * parse() makes the root, and child() makes the views that lookups and lists return. The readers
 * go through valueOf(), which turns a missing value into a JSON null, so a failed lookup ends in
 * the caller's default.
 */
#include "App/Util/Json.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace util {
namespace {

const rapidjson::Value& valueOf(const std::shared_ptr<const void>& value) {
    // A default RapidJSON value is null, so the type checks are false for it and need no pointer
    // test.
    static const rapidjson::Value kMissing;
    return value ? *static_cast<const rapidjson::Value*>(value.get()) : kMissing;
}

std::string_view textOf(const rapidjson::Value& value) {
    // The stored length is used, so a zero character inside a string does not cut it short. The
    // view is valid only while the document lives.
    return {value.GetString(), value.GetStringLength()};
}

}  // namespace

std::optional<Json> Json::parse(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const auto document = std::make_shared<rapidjson::Document>();
    // The iterative parser, so that deep nesting cannot overflow the stack.
    if (document->Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size()).HasParseError()) return std::nullopt;
    Json root;
    // The pointer must be converted to the Value base before its type is erased, because valueOf()
    // casts it back to Value, not to Document.
    root.m_value = std::shared_ptr<const rapidjson::Value>(document);
    return root;
}

std::string Json::quote(std::string_view text) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    // An empty view may hold a null pointer, so a literal stands in for it.
    writer.String(text.empty() ? "" : text.data(), static_cast<rapidjson::SizeType>(text.size()));
    return {buffer.GetString(), buffer.GetSize()};
}

Json Json::child(const void* value) const {
    Json result;
    // The new pointer refers to the inner value but shares ownership of the whole document, so a
    // child may outlive the Json it came from.
    result.m_value = std::shared_ptr<const void>(m_value, value);
    return result;
}

bool Json::isObject() const {
    return valueOf(m_value).IsObject();
}

bool Json::isArray() const {
    return valueOf(m_value).IsArray();
}

bool Json::isString() const {
    return valueOf(m_value).IsString();
}

bool Json::isNumber() const {
    return valueOf(m_value).IsNumber();
}

bool Json::isBool() const {
    return valueOf(m_value).IsBool();
}

Json Json::operator[](std::string_view name) const {
    if (!isObject()) return {};
    // Each lookup walks the members in order, so a caller that needs the same value often should
    // keep it.
    for (const auto& member : valueOf(m_value).GetObject()) {
        if (textOf(member.name) == name) return child(&member.value);
    }
    return {};
}

std::vector<Json> Json::elements() const {
    std::vector<Json> result;
    if (!isArray()) return result;
    for (const auto& element : valueOf(m_value).GetArray()) result.push_back(child(&element));
    return result;
}

std::vector<std::pair<std::string, Json>> Json::members() const {
    std::vector<std::pair<std::string, Json>> result;
    if (!isObject()) return result;
    for (const auto& member : valueOf(m_value).GetObject()) {
        result.emplace_back(textOf(member.name), child(&member.value));
    }
    return result;
}

int Json::asInt(int fallback) const {
    const auto& value = valueOf(m_value);
    // 3.0 is stored as a double and 2147483648 is too large, so both give the fallback.
    return value.IsInt() ? value.GetInt() : fallback;
}

std::int64_t Json::asInt64(std::int64_t fallback) const {
    const auto& value = valueOf(m_value);
    return value.IsInt64() ? value.GetInt64() : fallback;
}

std::uint64_t Json::asUint64(std::uint64_t fallback) const {
    const auto& value = valueOf(m_value);
    return value.IsUint64() ? value.GetUint64() : fallback;
}

double Json::asDouble(double fallback) const {
    // Integers are accepted too, though those beyond 2^53 may be rounded.
    return isNumber() ? valueOf(m_value).GetDouble() : fallback;
}

bool Json::asBool(bool fallback) const {
    return isBool() ? valueOf(m_value).GetBool() : fallback;
}

std::string Json::asString(std::string_view fallback) const {
    return std::string(isString() ? textOf(valueOf(m_value)) : fallback);
}

std::vector<std::string> Json::asStrings() const {
    std::vector<std::string> result;
    for (const Json& element : elements()) {
        // Other elements are dropped, not replaced: ["a", 1, "b"] gives two strings, so positions
        // can shift.
        if (element.isString()) result.push_back(element.asString());
    }
    return result;
}

}  // namespace util
