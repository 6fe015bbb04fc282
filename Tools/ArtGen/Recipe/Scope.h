#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace artgen {

// The names that a recipe can use at one place, and the arithmetic over them.
class Scope {
public:
    explicit Scope(const Scope* outer = nullptr) : m_outer(outer) {}

    void set(const std::string& name, std::string value) { m_values[name] = std::move(value); }
    const std::string* find(std::string_view name) const;

    // Nothing when the text is not a formula over known numbers.
    std::optional<double> calculate(std::string_view formula) const;

    // The value of a name or a formula; any other word stands for itself.
    std::string resolve(const std::string& word) const;

private:
    const Scope* m_outer;
    std::map<std::string, std::string, std::less<>> m_values;
};

std::string numberText(double value);

}  // namespace artgen
