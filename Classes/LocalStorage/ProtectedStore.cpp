/*
 * Keeps named secrets as files in one folder, each encrypted with AES-256-GCM under a key held in
 * a file of that folder. set() reads or creates the key, seals the secret and writes the entry;
 * get() reverses this and gives an empty string when a step fails. Key and entries are both
 * written as drafts and renamed into place, and the constructor removes drafts that an interrupted
 * write left behind.
 */
#include "LocalStorage/ProtectedStore.h"

#include <openssl/evp.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "App/Util/Digest.h"
#include "Engine/Core/Log.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kKeyName = "key";
// A file is first written under its name and this, and takes its name once it is whole.
constexpr std::string_view kDraftSuffix = ".XXXXXX";
constexpr size_t kEntryNameSize = 64;  // the digest of the entry's name in hexadecimal digits
constexpr size_t kKeySize = 32;
constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;

enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* bytesOf(const std::string& text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// Encrypting fills the tag; decrypting checks it.
std::optional<std::string> runCipher(Direction direction, const std::string& key, const std::string& nonce,
                                     const std::string& name, const std::string& input, std::string& tag) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* context = owner.get();
    // GCM is a stream mode without padding, so the output is exactly as long as the input.
    std::string output(input.size(), '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int length = 0;
    const bool encrypting = direction == Direction::Encrypt;
    // The order is fixed by GCM: the name goes in first, with no output buffer, as authenticated
    // but unencrypted data, which ties an entry to its name. When decrypting, the expected tag
    // must be set before the final call, which checks it; when encrypting, the tag exists only
    // after that call.
    const bool succeeded =
        context && EVP_CipherInit(context, EVP_aes_256_gcm(), bytesOf(key), bytesOf(nonce), encrypting) == 1 &&
        EVP_CipherUpdate(context, nullptr, &length, bytesOf(name), static_cast<int>(name.size())) == 1 &&
        EVP_CipherUpdate(context, out, &length, bytesOf(input), static_cast<int>(input.size())) == 1 &&
        (encrypting || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) == 1) &&
        EVP_CipherFinal_ex(context, out + output.size(), &length) == 1 &&
        (!encrypting || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()) == 1);
    // A failed tag check drops the output, so unverified text never reaches the caller.
    return succeeded ? std::optional(output) : std::nullopt;
}

// An entry is the nonce, the tag and the cipher text.
std::optional<std::string> seal(const std::string& key, const std::string& name, const std::string& secret) {
    // GCM must not see the same nonce twice under one key, so each sealing draws a new one.
    const std::string nonce = util::secureRandomBytes(kNonceSize);
    std::string tag(kTagSize, '\0');
    const auto cipherText = runCipher(Direction::Encrypt, key, nonce, name, secret, tag);
    return cipherText ? std::optional(nonce + tag + *cipherText) : std::nullopt;
}

std::optional<std::string> unseal(const std::string& key, const std::string& name, const std::string& entry) {
    // A missing file is read as an empty string and ends here. The shortest entry is 12 + 16 = 28
    // bytes and holds an empty secret.
    if (entry.size() < kNonceSize + kTagSize) return std::nullopt;
    std::string tag = entry.substr(kNonceSize, kTagSize);
    return runCipher(Direction::Decrypt, key, entry.substr(0, kNonceSize), name, entry.substr(kNonceSize + kTagSize),
                     tag);
}

// A file that can't be opened gives an empty string, not an error.
std::string readFile(const std::string& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

// The file is owner-only from its first moment, and replaces the old one only when it is whole.
bool writePrivateFile(const std::string& path, const std::string& bytes) {
    std::string temporary = path + std::string(kDraftSuffix);
    // mkstemp() replaces the X's in place, so temporary then holds the draft's real name. The
    // draft lies beside its target, which keeps the rename within one file system.
    const int file = mkstemp(temporary.data());
    if (file < 0) return false;
    // A short write counts as a failure. fsync() comes before the rename, so the final name isn't
    // given to bytes that have yet to reach the disk.
    const bool written = write(file, bytes.data(), bytes.size()) == std::ssize(bytes) && fsync(file) == 0;
    close(file);
    if (written && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
    std::remove(temporary.c_str());
    return false;
}

// The draft of the key or of an entry, whose writer was stopped before it could take the file's place.
bool isDraft(const fs::directory_entry& file) {
    const std::string name = file.path().filename().string();
    // For "key.a1B2c3", 10 characters less the suffix's 7 leaves 3, where the dot must stand; what
    // precedes it is "key". The random characters themselves aren't checked.
    if (name.size() <= kDraftSuffix.size() || name[name.size() - kDraftSuffix.size()] != '.') return false;
    const std::string_view of = std::string_view(name).substr(0, name.size() - kDraftSuffix.size());
    const bool isEntry = of.size() == kEntryNameSize && std::ranges::all_of(of, [](char c) {
                             return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
                         });
    std::error_code error;
    return (isEntry || of == kKeyName) && file.is_regular_file(error);
}

}  // namespace

ProtectedStore::ProtectedStore(std::string folder) : m_folder(std::move(folder)) {
    removeDrafts();
}

void ProtectedStore::removeDrafts() {
    std::error_code error;
    // If the folder doesn't exist yet, the error code makes this an empty loop instead of an
    // exception.
    for (const auto& file : fs::directory_iterator(m_folder, error)) {
        if (isDraft(file)) fs::remove(file.path(), error);
    }
}

// An empty result can mean no key, no entry, an entry that fails its check or a stored empty
// secret; callers can't tell these apart.
std::string ProtectedStore::get(const std::string& name) const {
    const auto key = readKey();
    return key ? unseal(*key, name, readFile(entryPath(name))).value_or("") : "";
}

bool ProtectedStore::set(const std::string& name, const std::string& secret) {
    auto key = readKey();
    if (!key) key = createKey();
    const auto entry = key ? seal(*key, name, secret) : std::nullopt;
    if (entry && writePrivateFile(entryPath(name), *entry)) return true;
    engine::log("ProtectedStore::set >>> cannot write to %s", m_folder);
    return false;
}

void ProtectedStore::erase(const std::string& name) {
    std::remove(entryPath(name).c_str());
}

// Hashing turns a name with any characters into a valid file name, one that can't clash with the
// key's and that isDraft() can recognise.
std::string ProtectedStore::entryPath(const std::string& name) const {
    return m_folder + '/' + util::sha256Hex(name);
}

std::string ProtectedStore::keyPath() const {
    return m_folder + '/' + std::string(kKeyName);
}

// A key file of the wrong length counts as no key. Entries open only under the key that sealed
// them.
std::optional<std::string> ProtectedStore::readKey() const {
    const std::string key = readFile(keyPath());
    return key.size() == kKeySize ? std::optional(key) : std::nullopt;
}

std::optional<std::string> ProtectedStore::createKey() {
    std::error_code error;
    fs::create_directories(m_folder, error);
    fs::permissions(m_folder, fs::perms::owner_all, error);
    const std::string key = util::secureRandomBytes(kKeySize);
    // Testing error once is enough: if the folder couldn't be created, setting its permissions
    // fails too. The key is returned only after it has been stored, so nothing is sealed under a
    // key that was not kept.
    return !error && writePrivateFile(keyPath(), key) ? std::optional(key) : std::nullopt;
}
