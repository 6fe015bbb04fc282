#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace sandbox {

// A JSON value that is copied and edited freely: `Json{{"code", 0}, {"ids", Json::array({1, 2})}}`.
// Reading what is absent or of another type gives 0, false or nothing.
class Json {
public:
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Object = std::list<Member>;  // a reference to a member survives adding another

    Json();
    Json(bool flag);
    template <std::integral T>
    Json(T number) : Json() {
        m_value = static_cast<int64_t>(number);
    }
    Json(double number);
    Json(std::string text);
    Json(const char* text);
    Json(std::initializer_list<Member> members);
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    static Json array(Array items = {});
    static Json object();
    // Throws std::runtime_error when the text is not JSON.
    static Json parse(std::string_view text);
    std::string dump() const;

    bool isNull() const;
    bool flag() const;
    int64_t number() const;
    int integer() const { return static_cast<int>(number()); }
    std::string text() const;

    // The editing operations turn a value of another type into an empty array or object first.
    const Array& items() const;
    Array& items();
    void push(Json item);
    // The first element whose member `key` equals `value`, or null.
    const Json* find(std::string_view key, const Json& value) const;
    Json* find(std::string_view key, const Json& value);
    bool contains(const Json& item) const;

    const Object& members() const;
    const Json& operator[](std::string_view key) const;
    Json& operator[](std::string_view key);
    bool has(std::string_view key) const;
    // A copy with the members of `other` set on it.
    Json with(const Json& other) const;
    // Adds to a number, which starts at 0.
    Json& operator+=(int64_t amount) { return *this = number() + amount; }

    bool operator==(const Json& other) const;

private:
    friend struct JsonWriter;

    std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> m_value;
};

}  // namespace sandbox
