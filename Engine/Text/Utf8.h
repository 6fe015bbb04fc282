#pragma once

#include <string_view>

namespace engine {

// One character of a text and the bytes that it takes. A byte that begins no valid character counts as U+FFFD.
struct Character {
    char32_t code;
    std::size_t length;
};

Character characterAt(std::string_view text, std::size_t offset);
// The offset of the character that ends at `offset`.
std::size_t characterBefore(std::string_view text, std::size_t offset);
int characterCount(std::string_view text);

}  // namespace engine
