/*
 * Converts a Value to the kind its reader wants, with one lambda for each kind held. The signed,
 * int and bool readers in the header all go through asUint64(), so -1 wraps to 2^64 - 1 there and
 * comes back as -1.
 */
#include "Engine/Core/Value.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Engine/Core/Format.h"

namespace engine {
namespace {

template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};
template <class... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

// NaN gives 0, and the clamp keeps the cast within 64 signed bits, beyond which it is undefined.
// The fraction is dropped, so 0.5 reads as false through asBool().
std::uint64_t wholePartOf(double number) {
    constexpr double kLimit = 9e18;
    return std::isnan(number) ? 0 : static_cast<std::int64_t>(std::clamp(number, -kLimit, kLimit));
}

}  // namespace

std::uint64_t Value::asUint64() const {
    return std::visit<std::uint64_t>(
        Overloaded{[](std::monostate) { return 0; }, [](std::integral auto number) { return number; },
                   [](double number) { return wholePartOf(number); },
                   [](const std::string& text) { return std::strtoull(text.c_str(), nullptr, 10); }},
        m_value);
}

double Value::asDouble() const {
    return std::visit<double>(Overloaded{[](std::monostate) { return 0; }, [](auto number) { return number; },
                                         [](const std::string& text) { return std::strtod(text.c_str(), nullptr); }},
                              m_value);
}

// Fifteen digits hide binary rounding: 0.1 + 0.2 gives "0.3".
std::string Value::asString() const {
    return std::visit<std::string>(
        Overloaded{[](std::monostate) { return ""; }, [](std::integral auto number) { return std::to_string(number); },
                   [](double number) { return format("%.15g", number); }, [](const std::string& text) { return text; }},
        m_value);
}

}  // namespace engine
