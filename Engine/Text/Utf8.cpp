/*
 * Steps forward through UTF-8 with characterAt(), so that offsets and counts agree even over
 * broken bytes.
 */
#include "Engine/Text/Utf8.h"

#include <glib.h>

namespace engine {

Character characterAt(std::string_view text, std::size_t offset) {
    const gunichar code = g_utf8_get_char_validated(text.data() + offset, static_cast<gssize>(text.size() - offset));
    // GLib reports invalid or cut-off bytes as values that fail this check. The length of 1 keeps
    // the loops below moving.
    if (!g_unichar_validate(code)) return {U'\uFFFD', 1};
    return {code, static_cast<std::size_t>(g_unichar_to_utf8(code, nullptr))};
}

std::size_t characterBefore(std::string_view text, std::size_t offset) {
    std::size_t previous = 0;
    for (std::size_t at = 0; at < offset; at += characterAt(text, at).length) previous = at;
    return previous;
}

int characterCount(std::string_view text) {
    int count = 0;
    for (std::size_t at = 0; at < text.size(); at += characterAt(text, at).length) ++count;
    return count;
}

}  // namespace engine
