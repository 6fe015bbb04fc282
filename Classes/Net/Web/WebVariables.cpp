/*
 * Builds the request variables from a list and looks up keys among them.
 */
#include "Net/Web/WebVariables.h"

#include <algorithm>

#include "Engine/Core/Format.h"

// %g keeps six significant digits: 1234567.0 becomes 1.23457e+06. Pass large whole amounts as
// integers.
WebVariables::Text::Text(double value) : text(engine::format("%g", value)) {}

WebVariables::WebVariables(std::initializer_list<std::pair<const char*, Text>> variables) {
    for (const auto& [key, value] : variables) input(key, value);
}

bool WebVariables::contains(std::string_view key) const {
    return std::ranges::any_of(m_pairs, [key](const auto& pair) { return pair.first == key; });
}
