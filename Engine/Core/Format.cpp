/*
 * Turns a pattern and its reduced arguments into text through fmt's printf, and an error there
 * into a reported fault.
 */
#include "Engine/Core/Format.h"

#include <fmt/args.h>
#include <fmt/printf.h>

#include "Engine/Core/Faults.h"

namespace engine {

std::string formatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    fmt::dynamic_format_arg_store<fmt::printf_context> store;
    for (const auto& argument : arguments) std::visit([&](auto value) { store.push_back(value); }, argument.value);
    try {
        return fmt::vsprintf(fmt::string_view(pattern), fmt::printf_args(store));
    } catch (const fmt::format_error& error) {
        Faults::report("bad format \"" + std::string(pattern) + "\": " + error.what());
        // The caller still gets text to show: "%d %d" with one argument comes back as "%d %d".
        return std::string(pattern);
    }
}

}  // namespace engine
