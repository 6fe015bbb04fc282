/*
 * Implements the JSON value on a std::variant and uses rapidjson only at the edges: parse() copies
 * the parsed document into Json values through convert(), and dump() walks the variant with
 * JsonWriter. Access goes through two helpers: readAs() leaves the value alone and falls back to a
 * shared empty one, while editAs() replaces a value of another type. The constness of a Json
 * therefore decides whether looking up a missing key leaves it as it is or adds a member.
 */
#include "Tools/Sandbox/Json.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <stdexcept>

namespace sandbox {

// std::visit picks the overload for the held alternative, and arrays and objects recurse through
// write(). The type stands outside the unnamed namespace because Json names it as a friend.
struct JsonWriter {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer{buffer};

    void write(const Json& json) { std::visit(*this, json.m_value); }

    void operator()(std::monostate) { writer.Null(); }
    void operator()(bool flag) { writer.Bool(flag); }
    void operator()(int64_t number) { writer.Int64(number); }
    void operator()(double number) { writer.Double(number); }
    void operator()(const std::string& text) { writer.String(text.data(), static_cast<unsigned>(text.size())); }
    void operator()(const Json::Array& items) {
        writer.StartArray();
        for (const Json& item : items) write(item);
        writer.EndArray();
    }
    void operator()(const Json::Object& members) {
        writer.StartObject();
        for (const auto& [key, value] : members) {
            (*this)(key);
            write(value);
        }
        writer.EndObject();
    }
};

namespace {

Json convert(const rapidjson::Value& value) {
    if (value.IsBool()) return value.GetBool();
    // Must come before the general number test: number() reads only int64_t, so a 5 stored as a
    // double would read as 0. Fractions and integers beyond int64_t become doubles.
    if (value.IsInt64()) return value.GetInt64();
    if (value.IsNumber()) return value.GetDouble();
    if (value.IsString()) return std::string(value.GetString(), value.GetStringLength());
    if (value.IsArray()) {
        Json array = Json::array();
        for (const auto& item : value.GetArray()) array.push(convert(item));
        return array;
    }
    if (!value.IsObject()) return {};
    Json object = Json::object();
    // A repeated key overwrites the earlier value, so {"a":1,"a":2} gives 2.
    for (const auto& member : value.GetObject()) object[member.name.GetString()] = convert(member.value);
    return object;
}

// The match is by exact type: number() on 2.5 gives 0. The fallback is static because callers such
// as items() pass the reference on.
template <class T, class Variant>
const T& readAs(const Variant& value) {
    static const T kEmpty{};
    const T* held = std::get_if<T>(&value);
    return held ? *held : kEmpty;
}

template <class T, class Variant>
T& editAs(Variant& value) {
    T* held = std::get_if<T>(&value);
    return held ? *held : value.template emplace<T>();
}

}  // namespace

Json::Json() = default;
Json::Json(bool flag) : m_value(flag) {}
Json::Json(double number) : m_value(number) {}
Json::Json(std::string text) : m_value(std::move(text)) {}
Json::Json(const char* text) : m_value(std::string(text)) {}
Json::Json(std::initializer_list<Member> members) : m_value(Object(members)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// The parameter is a value of its own, so in json = json["a"] the child is copied out before the
// parent that owns it is replaced.
Json& Json::operator=(Json other) noexcept {
    m_value = std::move(other.m_value);
    return *this;
}

Json Json::array(Array items) {
    Json json;
    json.m_value = std::move(items);
    return json;
}

Json Json::object() {
    Json json;
    json.m_value = Object();
    return json;
}

Json Json::parse(std::string_view text) {
    rapidjson::Document document;
    if (document.Parse(text.data(), text.size()).HasParseError()) {
        throw std::runtime_error("bad JSON at byte " + std::to_string(document.GetErrorOffset()) + ": " +
                                 rapidjson::GetParseError_En(document.GetParseError()));
    }
    return convert(document);
}

std::string Json::dump() const {
    JsonWriter output;
    output.write(*this);
    return {output.buffer.GetString(), output.buffer.GetSize()};
}

bool Json::isNull() const {
    return std::holds_alternative<std::monostate>(m_value);
}

bool Json::flag() const {
    return readAs<bool>(m_value);
}

int64_t Json::number() const {
    return readAs<int64_t>(m_value);
}

std::string Json::text() const {
    return readAs<std::string>(m_value);
}

const Json::Array& Json::items() const {
    return readAs<Array>(m_value);
}

Json::Array& Json::items() {
    return editAs<Array>(m_value);
}

void Json::push(Json item) {
    items().push_back(std::move(item));
}

// Elements without the key compare as null. Equality is by type too, so an integer value does not
// match a double.
const Json* Json::find(std::string_view key, const Json& value) const {
    const auto found = std::ranges::find_if(items(), [&](const Json& item) { return item[key] == value; });
    return found == items().end() ? nullptr : &*found;
}

Json* Json::find(std::string_view key, const Json& value) {
    // Without as_const, items() would turn a value that is no array into an empty one.
    return const_cast<Json*>(std::as_const(*this).find(key, value));
}

bool Json::contains(const Json& item) const {
    return std::ranges::find(items(), item) != items().end();
}

const Json::Object& Json::members() const {
    return readAs<Object>(m_value);
}

// A missing key gives a shared null, so lookups chain: config["condition"]["money"].number() is 0
// even when "condition" is absent.
const Json& Json::operator[](std::string_view key) const {
    static const Json kNull;
    const auto found = std::ranges::find(members(), key, &Member::first);
    return found == members().end() ? kNull : found->second;
}

// Even a plain read through this overload adds a null member when the key is missing.
Json& Json::operator[](std::string_view key) {
    Object& object = editAs<Object>(m_value);
    const auto found = std::ranges::find(object, key, &Member::first);
    return found == object.end() ? object.emplace_back(key, Json()).second : found->second;
}

// A member that holds null counts as absent.
bool Json::has(std::string_view key) const {
    return !(*this)[key].isNull();
}

// Only the top level is merged: {"a":{"x":1}} with {"a":{"y":2}} gives {"a":{"y":2}}.
Json Json::with(const Json& other) const {
    Json merged = *this;
    for (const auto& [key, value] : other.members()) merged[key] = value;
    return merged;
}

// Member order counts, since objects are lists: {"a":1,"b":2} differs from {"b":2,"a":1}.
bool Json::operator==(const Json& other) const {
    return m_value == other.m_value;
}

}  // namespace sandbox
