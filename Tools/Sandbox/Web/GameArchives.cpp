#include "Tools/Sandbox/Web/GameArchives.h"

#include <minizip/zip.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <stdexcept>

#include "Tools/Sandbox/Text.h"

namespace sandbox {

namespace {

namespace fs = std::filesystem;

constexpr unsigned long kUnixMadeBy = (3 << 8) | 20;
constexpr int kUnixModeShift = 16;
constexpr int kMemLevel = 8;

// minizip writes to files only, so the archive is made in one that goes away again.
struct TemporaryFile {
    TemporaryFile() {
        const int handle = mkstemp(path.data());
        if (handle < 0) throw std::runtime_error("no temporary file");
        close(handle);
    }
    ~TemporaryFile() { std::remove(path.c_str()); }
    std::string path = (fs::temp_directory_path() / "archive-XXXXXX").string();
};

void add(zipFile archive, const ArchiveEntry& entry) {
    zip_fileinfo info{};
    const mode_t mode = entry.isLink ? S_IFLNK | 0777 : entry.name.ends_with('/') ? S_IFDIR | 0755 : S_IFREG | 0644;
    info.external_fa = static_cast<uLong>(mode) << kUnixModeShift;
    const int method = entry.breaksCrc ? 0 : Z_DEFLATED;
    const int raw = entry.breaksCrc ? 1 : 0;
    if (zipOpenNewFileInZip4(archive, entry.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, method,
                             Z_DEFAULT_COMPRESSION, raw, -MAX_WBITS, kMemLevel, Z_DEFAULT_STRATEGY, nullptr, 0,
                             kUnixMadeBy, 0) != ZIP_OK ||
        zipWriteInFileInZip(archive, entry.bytes.data(), static_cast<unsigned>(entry.bytes.size())) != ZIP_OK) {
        throw std::runtime_error("cannot add " + entry.name);
    }
    if (entry.breaksCrc) {
        const uLong rightCrc =
            crc32(0, reinterpret_cast<const Bytef*>(entry.bytes.data()), static_cast<uInt>(entry.bytes.size()));
        zipCloseFileInZipRaw(archive, entry.bytes.size(), rightCrc ^ 1);
    } else {
        zipCloseFileInZip(archive);
    }
}

}  // namespace

std::string zipArchive(const std::vector<ArchiveEntry>& entries) {
    const TemporaryFile file;
    zipFile archive = zipOpen64(file.path.c_str(), APPEND_STATUS_CREATE);
    if (!archive) throw std::runtime_error("cannot make an archive");
    try {
        for (const ArchiveEntry& entry : entries) add(archive, entry);
    } catch (...) {
        zipClose(archive, nullptr);
        throw;
    }
    if (zipClose(archive, nullptr) != ZIP_OK) throw std::runtime_error("cannot finish the archive");
    return readFile(file.path).value();
}

std::string zipFolder(const std::string& folder) {
    const fs::path root = fs::path(folder).lexically_normal();
    const fs::path base = root.parent_path();
    std::vector<ArchiveEntry> entries{{root.filename().string() + "/"}};
    std::vector<fs::path> paths;
    for (const auto& entry : fs::recursive_directory_iterator(root)) paths.push_back(entry.path());
    std::ranges::sort(paths);
    for (const fs::path& path : paths) {
        const std::string name = path.lexically_relative(base).generic_string();
        if (fs::is_directory(path)) {
            entries.push_back({name + "/"});
        } else {
            entries.push_back({name, readFile(path.string()).value()});
        }
    }
    return zipArchive(entries);
}

std::string lowWave(std::size_t samples) {
    std::string wave = "RIFF";
    const auto put = [&wave](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) wave += static_cast<char>(value >> (8 * i) & 0xff);
    };
    put(static_cast<std::uint32_t>(36 + samples), 4);
    wave += "WAVEfmt ";
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(8000, 4);
    put(8000, 4);
    put(1, 2);
    put(8, 2);
    wave += "data";
    put(static_cast<std::uint32_t>(samples), 4);
    for (std::size_t i = 0; i < samples; ++i) wave += static_cast<char>(i / 10 % 2 ? 168 : 88);
    return wave;
}

std::string heldNote(double seconds) {
    return heldChord(1, seconds);
}

std::string heldChord(int notes, double seconds) {
    // At 96 ticks a beat and half a second a beat.
    const auto ticks = static_cast<std::uint32_t>(std::min(seconds * 192, double{0x0fff'ffff}));
    // Its length in sevens of bits, the first ones marked.
    std::string delay;
    for (std::uint32_t rest = ticks;; rest >>= 7) {
        delay.insert(delay.begin(), static_cast<char>((rest & 0x7f) | (delay.empty() ? 0 : 0x80)));
        if (rest < 0x80) break;
    }
    // Each note on, and then off, by its channel and key: the first is middle C.
    const auto note = [](int index, bool on) {
        const int channel = index / 128 % 16;
        const int key = (0x3c + index) % 128;
        return std::string{static_cast<char>((on ? 0x90 : 0x80) | channel), static_cast<char>(key), '\x40'};
    };
    std::string track = std::string("\0\xff\x51\x03\x07\xa1\x20", 7);
    for (int index = 0; index < notes; ++index) track += '\0' + note(index, true);
    track += delay + note(0, false);
    for (int index = 1; index < notes; ++index) track += '\0' + note(index, false);
    track += std::string("\0\xff\x2f\0", 4);
    const auto big = [](std::uint32_t value, int bytes) {
        std::string text;
        for (int i = bytes; i-- > 0;) text += static_cast<char>(value >> (8 * i) & 0xff);
        return text;
    };
    return "MThd" + big(6, 4) + big(0, 2) + big(1, 2) + big(96, 2) + "MTrk" +
           big(static_cast<std::uint32_t>(track.size()), 4) + track;
}

}  // namespace sandbox
