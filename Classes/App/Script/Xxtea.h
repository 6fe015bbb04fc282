#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace luahelper {

// Script files may be sealed: they then begin with a sign, and the rest is the script padded with zeros to whole
// little-endian words (an empty one to one word), then a word of its length, all enciphered with XXTEA. The key is
// zero-padded to 16 bytes.
namespace xxtea {

std::string encrypt(std::string_view plain, std::string_view key);
// Nothing when the bytes are no whole block or their length word does not fit: a wrong key, or a damaged file.
std::optional<std::string> decrypt(std::string_view sealed, std::string_view key);

}  // namespace xxtea

// Tells sealed files from plain ones and opens them. An empty sign seals nothing.
class ScriptSeal {
public:
    ScriptSeal() = default;
    ScriptSeal(std::string key, std::string sign) : m_key(std::move(key)), m_sign(std::move(sign)) {}

    bool isSealed(std::string_view bytes) const { return !m_sign.empty() && bytes.starts_with(m_sign); }
    // Plain bytes come back as they are; sealed ones deciphered, or nothing when they do not open.
    std::optional<std::string> open(std::string_view bytes) const;
    std::string seal(std::string_view plain) const { return m_sign + xxtea::encrypt(plain, m_key); }

private:
    std::string m_key;
    std::string m_sign;
};

}  // namespace luahelper
