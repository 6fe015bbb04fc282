/*
 * Computes digests and random bytes with OpenSSL; both digests go through hexDigest() and come out
 * as hexadecimal text.
 */
#include "App/Util/Digest.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace {

std::string hexDigest(std::string_view bytes, const EVP_MD* algorithm) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // A failed digest gives an empty string, which MD5 then keeps as its text.
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, algorithm, nullptr) != 1) return {};
    return util::toHex({reinterpret_cast<const char*>(digest), length});
}

}  // namespace

MD5::MD5(std::string_view bytes) : m_hex(hexDigest(bytes, EVP_md5())) {}

namespace util {

std::string sha256Hex(std::string_view bytes) {
    return hexDigest(bytes, EVP_sha256());
}

std::string toHex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string hex;
    for (const char c : bytes) {
        // A plain char may be negative and would index outside the digits. Byte 175 gives 10 and
        // 15, so "af".
        const auto byte = static_cast<unsigned char>(c);
        hex += kDigits[byte / 16];
        hex += kDigits[byte % 16];
    }
    return hex;
}

std::string secureRandomBytes(size_t count) {
    std::string bytes(count, '\0');
    // Throwing keeps the zero-filled buffer from being taken for random bytes.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
        throw std::runtime_error("the system has no source of random bytes");
    }
    return bytes;
}

}  // namespace util
