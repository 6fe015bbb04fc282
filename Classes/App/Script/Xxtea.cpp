#include "App/Script/Xxtea.h"

#include <array>
#include <cstdint>
#include <vector>

namespace luahelper::xxtea {
namespace {

using Words = std::vector<std::uint32_t>;
using Key = std::array<std::uint32_t, 4>;

constexpr std::uint32_t kDelta = 0x9E3779B9;

Words toWords(std::string_view bytes) {
    Words words((bytes.size() + 3) / 4, 0);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        words[i / 4] |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << (8 * (i % 4));
    }
    return words;
}

std::string toBytes(const Words& words) {
    std::string bytes(words.size() * 4, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(words[i / 4] >> (8 * (i % 4)));
    return bytes;
}

Key toKey(std::string_view key) {
    std::string padded(key.substr(0, 16));
    padded.resize(16, '\0');
    const Words words = toWords(padded);
    return {words[0], words[1], words[2], words[3]};
}

std::uint32_t mix(std::uint32_t y, std::uint32_t z, std::uint32_t sum, std::size_t p, std::uint32_t e, const Key& k) {
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z));
}

std::uint32_t rounds(std::size_t n) {
    return static_cast<std::uint32_t>(6 + 52 / n);
}

void encipher(Words& v, const Key& k) {
    const std::size_t n = v.size();
    std::uint32_t sum = 0;
    std::uint32_t z = v[n - 1];
    for (std::uint32_t round = rounds(n); round > 0; --round) {
        sum += kDelta;
        const std::uint32_t e = (sum >> 2) & 3;
        for (std::size_t p = 0; p < n; ++p) {
            const std::uint32_t y = v[(p + 1) % n];
            z = v[p] += mix(y, z, sum, p, e, k);
        }
    }
}

void decipher(Words& v, const Key& k) {
    const std::size_t n = v.size();
    std::uint32_t sum = rounds(n) * kDelta;
    std::uint32_t y = v[0];
    while (sum != 0) {
        const std::uint32_t e = (sum >> 2) & 3;
        for (std::size_t p = n; p-- > 0;) {
            const std::uint32_t z = v[(p + n - 1) % n];
            y = v[p] -= mix(y, z, sum, p, e, k);
        }
        sum -= kDelta;
    }
}

}  // namespace

std::string encrypt(std::string_view plain, std::string_view key) {
    Words words = toWords(plain);
    words.push_back(static_cast<std::uint32_t>(plain.size()));
    if (words.size() < 2) words.insert(words.begin(), 0);
    encipher(words, toKey(key));
    return toBytes(words);
}

std::optional<std::string> decrypt(std::string_view sealed, std::string_view key) {
    if (sealed.size() < 8 || sealed.size() % 4 != 0) return std::nullopt;
    Words words = toWords(sealed);
    decipher(words, toKey(key));
    const std::size_t length = words.back();
    const std::size_t room = (words.size() - 1) * 4;
    // An empty script is stored in a block of two words.
    if (length > room || (length + 3 < room && !(length == 0 && room == 4))) return std::nullopt;
    words.pop_back();
    std::string plain = toBytes(words);
    if (length == 0) return std::string();
    plain.resize(length);
    return plain;
}

}  // namespace luahelper::xxtea

namespace luahelper {

std::optional<std::string> ScriptSeal::open(std::string_view bytes) const {
    if (!isSealed(bytes)) return std::string(bytes);
    return xxtea::decrypt(bytes.substr(m_sign.size()), m_key);
}

}  // namespace luahelper
