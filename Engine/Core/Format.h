#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace engine {

// One argument of format(), reduced to a few types so that the formatter itself is compiled only once.
struct FormatArgument {
    FormatArgument(std::signed_integral auto number) : value(static_cast<long long>(number)) {}
    FormatArgument(std::unsigned_integral auto number) : value(static_cast<unsigned long long>(number)) {}
    FormatArgument(std::floating_point auto number) : value(static_cast<double>(number)) {}
    FormatArgument(const char* text) : value(std::string_view(text ? text : "")) {}
    FormatArgument(const std::string& text) : value(std::string_view(text)) {}
    FormatArgument(std::string_view text) : value(text) {}
    template <class Enum>
    requires std::is_enum_v<Enum> FormatArgument(Enum enumerator) : value(static_cast<long long>(enumerator)) {}

    std::variant<long long, unsigned long long, double, std::string_view> value;
};

std::string formatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

// A type-safe printf: "%d" takes any integer or enumerator whole, "%s" any text. A pattern that does not fit its
// arguments is a fault and comes back as it is.
template <class... Arguments>
std::string format(std::string_view pattern, const Arguments&... arguments) {
    return formatList(pattern, {FormatArgument(arguments)...});
}

}  // namespace engine
