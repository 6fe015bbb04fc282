#include "Tools/ArtGen/Recipe/Statement.h"

#include <algorithm>
#include <charconv>

namespace artgen {

void Statement::fail(const std::string& message) const {
    throw RecipeError(place + ": " + command + ": " + message);
}

const std::string& Statement::text(size_t index) const {
    if (index >= arguments.size()) fail("argument " + std::to_string(index + 1) + " is missing");
    return arguments[index].text;
}

double Statement::number(size_t index) const {
    return toNumber(text(index));
}

double Statement::number(size_t index, double fallback) const {
    return index < arguments.size() ? number(index) : fallback;
}

bool Statement::has(std::string_view key) const {
    return std::ranges::any_of(options, [&](const auto& entry) { return entry.first == key; });
}

std::string Statement::option(std::string_view key, const std::string& fallback) const {
    for (const auto& [name, value] : options) {
        if (name == key) return value.text;
    }
    return fallback;
}

double Statement::option(std::string_view key, double fallback) const {
    return has(key) ? toNumber(option(key, "")) : fallback;
}

double Statement::toNumber(const std::string& word) const {
    double value = 0;
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, value);
    if (result.ec != std::errc{} || result.ptr != end) fail("'" + word + "' is not a number");
    return value;
}

void Statement::accept(size_t maxArguments, std::initializer_list<std::string_view> optionLists) const {
    if (arguments.size() > maxArguments) fail("one argument too many: '" + text(maxArguments) + "'");
    std::string known = " ";
    for (const auto list : optionLists) known.append(list).append(" ");
    for (const auto& [key, value] : options) {
        if (known.find(" " + key + " ") == std::string::npos) fail("no option '" + key + "'; there are:" + known);
    }
}

std::string Statement::fingerprint() const {
    std::string print = command;
    for (const auto& argument : arguments) print += '\t' + argument.text;
    for (const auto& [key, value] : options) print += '\t' + key + '=' + value.text;
    print += '{';
    for (const auto& child : block) print += child.fingerprint();
    return print + '}';
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts(1);
    int depth = 0;
    for (const char c : text) {
        depth += (c == '(') - (c == ')');
        if (c == separator && depth <= 0) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

}  // namespace artgen
