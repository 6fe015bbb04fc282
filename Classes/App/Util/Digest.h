#pragma once

#include <string>
#include <string_view>

// The MD5 digest of some bytes. It names cached files; it protects nothing.
class MD5 {
public:
    explicit MD5(std::string_view bytes);

    // 32 lower-case hexadecimal digits.
    const std::string& toString() const { return m_hex; }

private:
    std::string m_hex;
};

namespace util {

// 64 lower-case hexadecimal digits.
std::string sha256Hex(std::string_view bytes);

std::string toHex(std::string_view bytes);

// Unpredictable bytes for keys and identifiers, independent of the game's seed. Throws when the system has none.
std::string secureRandomBytes(size_t count);

}  // namespace util
