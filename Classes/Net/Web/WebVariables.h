#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

#include "App/Util/Url.h"

// The variables of one request, in the order of appending. A key appended twice is sent twice.
class WebVariables {
public:
    // A text, number, flag or enumerator, as the server reads it.
    struct Text {
        Text(std::string value) : text(std::move(value)) {}
        Text(const char* value) : text(value) {}
        Text(std::integral auto value) : text(std::to_string(value)) {}
        Text(double value);
        template <class Enum>
        requires std::is_enum_v<Enum> Text(Enum value) : Text(static_cast<int>(value)) {}

        std::string text;
    };

    WebVariables() = default;
    WebVariables(std::initializer_list<std::pair<const char*, Text>> variables);

    void input(std::string key, Text value) { m_pairs.emplace_back(std::move(key), std::move(value.text)); }
    void reset() { m_pairs.clear(); }
    bool contains(std::string_view key) const;

    static std::string encode(std::string_view text) { return util::url::encode(text); }
    std::string toURLEncodedString() const { return util::url::encodeQuery(m_pairs); }

private:
    util::url::Query m_pairs;
};
