#include "Tools/ArtGen/Recipe/Scope.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace artgen {
namespace {

// A fixed number from 0 to 1 for each seed, for scattering things the same way in every build.
double scatter(double seed) {
    auto bits = static_cast<uint64_t>(std::llround(seed * 16)) + 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return static_cast<double>((bits ^ (bits >> 31)) % 10000) / 10000;
}

// Recursive descent over one formula. Whatever it cannot read becomes NaN.
class Formula {
public:
    Formula(std::string_view text, const Scope& scope) : m_rest(text), m_scope(scope) {}

    double value() {
        const double result = comparison();
        return m_rest.empty() && m_sound ? result : NAN;
    }

private:
    bool take(char c) {
        if (!m_rest.starts_with(c)) return false;
        m_rest.remove_prefix(1);
        return true;
    }

    double unreadable() {
        m_sound = false;
        return NAN;
    }

    double comparison() {
        const double left = sum();
        if (take('<')) return left < sum();
        if (take('>')) return left > sum();
        return left;
    }

    double sum() {
        for (double result = product();;) {
            if (take('+')) {
                result += product();
            } else if (take('-')) {
                result -= product();
            } else {
                return result;
            }
        }
    }

    double product() {
        for (double result = factor();;) {
            if (take('*')) {
                result *= factor();
            } else if (take('/')) {
                result /= factor();
            } else if (take('%')) {
                result = std::fmod(result, factor());
            } else {
                return result;
            }
        }
    }

    double factor() {
        if (take('-')) return -factor();
        if (take('(')) {
            const double result = comparison();
            return take(')') ? result : unreadable();
        }
        size_t length = 0;
        while (length < m_rest.size() && (std::isalnum(uint8_t(m_rest[length])) || m_rest[length] == '.')) ++length;
        const auto word = m_rest.substr(0, length);
        m_rest.remove_prefix(length);
        if (take('(')) return call(word);
        const std::string* named = m_scope.find(word);
        return literal(named ? *named : word);
    }

    double literal(std::string_view word) {
        double result = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), result);
        return error == std::errc{} && end == word.data() + word.size() ? result : unreadable();
    }

    double call(std::string_view function) {
        const double a = comparison();
        const double b = take(',') ? comparison() : a;
        if (!take(')')) return unreadable();
        if (function == "sin") return std::sin(a * std::numbers::pi / 180);
        if (function == "cos") return std::cos(a * std::numbers::pi / 180);
        if (function == "floor") return std::floor(a);
        if (function == "abs") return std::abs(a);
        if (function == "min") return std::min(a, b);
        if (function == "max") return std::max(a, b);
        if (function == "rand") return scatter(a);
        return unreadable();
    }

    std::string_view m_rest;
    const Scope& m_scope;
    bool m_sound = true;
};

}  // namespace

const std::string* Scope::find(std::string_view name) const {
    const auto found = m_values.find(name);
    if (found != m_values.end()) return &found->second;
    return m_outer ? m_outer->find(name) : nullptr;
}

std::optional<double> Scope::calculate(std::string_view formula) const {
    const double value = Formula(formula, *this).value();
    return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

std::string Scope::resolve(const std::string& word) const {
    if (const std::string* value = find(word)) return *value;
    // Plain digits keep their leading zeros, which file names need.
    if (word.find_first_not_of("0123456789") == std::string::npos) return word;
    const auto value = calculate(word);
    return value ? numberText(*value) : word;
}

std::string numberText(double value) {
    char buffer[64];
    const double rounded = std::round(value * 10000) / 10000 + 0.0;
    return {buffer, std::to_chars(buffer, std::end(buffer), rounded, std::chars_format::fixed).ptr};
}

}  // namespace artgen
