#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace engine {

// A number or a text whose kind only the sender knows. Each reads as the other: "200000" is the number 200000, and a
// text without a leading number is 0. Integers keep 64 bits and texts keep every byte.
class Value {
public:
    Value() = default;
    Value(bool flag) : m_value(std::int64_t{flag}) {}
    Value(std::signed_integral auto number) : m_value(static_cast<std::int64_t>(number)) {}
    Value(std::unsigned_integral auto number) : m_value(static_cast<std::uint64_t>(number)) {}
    Value(std::floating_point auto number) : m_value(static_cast<double>(number)) {}
    Value(std::string text) : m_value(std::move(text)) {}
    Value(const char* text) : m_value(std::string(text)) {}

    bool operator==(const Value&) const = default;

    bool isNull() const { return std::holds_alternative<std::monostate>(m_value); }
    bool asBool() const { return asInt64() != 0; }
    int asInt() const { return static_cast<int>(asInt64()); }
    std::int64_t asInt64() const { return static_cast<std::int64_t>(asUint64()); }
    std::uint64_t asUint64() const;
    double asDouble() const;
    std::string asString() const;

private:
    std::variant<std::monostate, std::int64_t, std::uint64_t, double, std::string> m_value;
};

using ValueMap = std::map<std::string, Value>;

}  // namespace engine
