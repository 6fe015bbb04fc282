/*
 * Installs a game from a zip archive in two stages. Unpacker first writes the entries into a
 * scratch folder, checking each name, link flag and the running size on the way. Only when all of
 * them are whole does replaceInstalled swap the folder in by renaming. Every refusal is logged
 * through fail, and the scratch folders are removed when their Scratch owners go out of scope.
 */
#include "SideGames/Attached/GameArchive.h"

#include <minizip/unzip.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

#include "Engine/Core/Log.h"

namespace GameArchive {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kBlockBytes = 8192;
// The high byte of "version made by" names the system whose file attributes the entry carries.
constexpr unsigned kUnixHost = 3;
// The upper 16 bits of the external attributes hold the Unix mode: 0xA1FF0000 becomes 0xA1FF,
// octal 120777, a symbolic link.
constexpr int kUnixModeShift = 16;

using Archive = std::unique_ptr<void, int (*)(unzFile)>;
using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Returns false in every case, so that callers can log and leave in one statement or put it behind
// "||".
bool fail(const char* why, const std::string& name = {}) {
    engine::log("GameArchive::install >>> refused: %s %s", why, name);
    return false;
}

bool isLink(const unz_file_info64& info) {
    const auto mode = static_cast<mode_t>(info.external_fa >> kUnixModeShift);
    return info.version >> 8 == kUnixHost && S_ISLNK(mode);
}

// A folder of its own beside the games, so that the final rename stays on one file system.
std::optional<fs::path> makeScratchFolder(const std::string& packageRoot, const char* purpose) {
    std::error_code error;
    fs::create_directories(packageRoot, error);
    // With the root "games/" and the purpose "unpack" this gives "games/.unpack-XXXXXX"; mkdtemp
    // replaces the X's in place. If the root could not be made, mkdtemp fails too, so the error
    // above needs no check.
    std::string pattern = packageRoot + "." + purpose + "-XXXXXX";
    if (!mkdtemp(pattern.data())) return std::nullopt;
    return fs::path(pattern);
}

// A scratch folder that goes with its owner.
struct Scratch {
    fs::path path;
    ~Scratch() {
        std::error_code ignored;
        if (!path.empty()) fs::remove_all(path, ignored);
    }
};

class Unpacker {
public:
    Unpacker(const Target& target, fs::path into, std::stop_token stop)
        : m_target(target), m_into(std::move(into)), m_stop(std::move(stop)) {}

    bool unpackAll(unzFile archive) {
        unz_global_info64 global{};
        if (unzGetGlobalInfo64(archive, &global) != UNZ_OK) return fail("unreadable archive");
        if (global.number_entry > kMaxEntries) return fail("too many entries");
        for (int status = unzGoToFirstFile(archive); status != UNZ_END_OF_LIST_OF_FILE;
             status = unzGoToNextFile(archive)) {
            if (status != UNZ_OK) return fail("unreadable entry");
            if (m_stop.stop_requested()) return fail("stopped");
            if (!unpackEntry(archive)) return false;
        }
        return true;
    }

private:
    bool unpackEntry(unzFile archive) {
        unz_file_info64 info{};
        std::array<char, kMaxNameBytes + 1> buffer{};
        if (unzGetCurrentFileInfo64(archive, &info, buffer.data(), buffer.size(), nullptr, 0, nullptr, 0) != UNZ_OK) {
            return fail("unreadable entry");
        }
        // size_filename is the full length even when the buffer took only part of the name. This
        // check must stay ahead of the string below, which would otherwise read past the buffer.
        if (info.size_filename > kMaxNameBytes) return fail("name too long");
        // Built with its length, so a zero byte inside the name survives for isSafeEntryName to
        // find.
        const std::string name(buffer.data(), info.size_filename);
        if (!isSafeEntryName(name, m_target.packageName)) return fail("unsafe name", name);
        if (isLink(info)) return fail("link", name);

        const fs::path path = m_into / name;
        std::error_code error;
        if (name.ends_with('/')) {
            fs::create_directories(path, error);
            return !error || fail("cannot make folder", name);
        }
        // An archive need not list its folders before the files in them.
        fs::create_directories(path.parent_path(), error);
        if (error) return fail("cannot make folder", name);
        return copyEntry(archive, path) || fail("cannot unpack", name);
    }

    bool copyEntry(unzFile archive, const fs::path& path) {
        // "x": a second entry of the same name is a fault, not an overwrite.
        const File file(std::fopen(path.c_str(), "wbx"), std::fclose);
        if (!file || unzOpenCurrentFile(archive) != UNZ_OK) return false;

        std::array<char, kBlockBytes> block{};
        bool isWhole = true;
        for (int read = 0; isWhole && (read = unzReadCurrentFile(archive, block.data(), block.size())) != 0;) {
            // Counts the bytes really unpacked, summed over all entries. With a limit of 20000,
            // two blocks of 8192 pass, and the third makes 24576 and is not written. A negative
            // read is an error: it adds nothing and ends the loop.
            m_unpackedBytes += static_cast<std::size_t>(std::max(read, 0));
            isWhole = read > 0 && m_unpackedBytes <= m_target.maxUnpackedBytes && !m_stop.stop_requested() &&
                      std::fwrite(block.data(), 1, static_cast<std::size_t>(read), file.get()) ==
                          static_cast<std::size_t>(read);
        }
        // Closing the entry is where a wrong CRC shows.
        const bool isIntact = unzCloseCurrentFile(archive) == UNZ_OK;
        // Flushing here brings out a failed write, such as on a full disk; the result of the later
        // fclose is dropped.
        return isWhole && isIntact && std::fflush(file.get()) == 0;
    }

    // Only a reference, so the target must outlive the Unpacker.
    const Target& m_target;
    fs::path m_into;
    std::stop_token m_stop;
    std::size_t m_unpackedBytes = 0;
};

// Puts the unpacked folder in place of the installed one, which comes back when that fails.
bool replaceInstalled(const fs::path& unpacked, const Target& target) {
    const fs::path installed = fs::path(target.packageRoot) / target.packageName;
    std::error_code error;
    // Looks at the name itself without following it, so even a broken link counts as installed and
    // is moved aside.
    if (!fs::exists(fs::symlink_status(installed, error))) {
        fs::rename(unpacked, installed, error);
        return !error || fail("cannot move into place");
    }

    const auto old = makeScratchFolder(target.packageRoot, "old");
    if (!old) return fail("cannot move aside");
    const Scratch removesOld{*old};
    const fs::path aside = *old / target.packageName;
    fs::rename(installed, aside, error);
    if (error) return fail("cannot move aside");
    fs::rename(unpacked, installed, error);
    if (!error) return true;
    // Must happen before the return, since removesOld then deletes whatever is still in its
    // folder.
    fs::rename(aside, installed, error);
    return fail("cannot move into place");
}

}  // namespace

bool isSafeEntryName(std::string_view name, std::string_view packageName) {
    // The explicit length 2 keeps the zero byte in the search set.
    if (name.size() > kMaxNameBytes || name.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos) {
        return false;
    }
    // For the package "chess", "chess/main.lua" passes. "chess2/a" fails because no slash follows
    // the package name, and so do "chess" alone and "/chess/a".
    if (packageName.empty() || !name.starts_with(packageName) || name.substr(packageName.size()).find('/') != 0) {
        return false;
    }
    for (std::size_t start = 0; start <= name.size();) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        // Compares whole parts: "chess/../a" is refused, while "chess/a..b" is fine. After the
        // last part, start is past the size and the loop ends.
        if (name.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

bool install(const std::string& archivePath, const Target& target, std::stop_token stop) {
    const Archive archive(unzOpen64(archivePath.c_str()), unzClose);
    if (!archive) return fail("cannot open", archivePath);
    const auto staging = makeScratchFolder(target.packageRoot, "unpack");
    if (!staging) return fail("cannot make staging folder");
    const Scratch removesStaging{*staging};

    if (!Unpacker(target, *staging, std::move(stop)).unpackAll(archive.get())) return false;
    const fs::path unpacked = *staging / target.packageName;
    std::error_code error;
    // The new folder must be there before the installed version is touched.
    if (!fs::is_directory(unpacked, error)) return fail("no game folder");
    return replaceInstalled(unpacked, target);
}

}  // namespace GameArchive
