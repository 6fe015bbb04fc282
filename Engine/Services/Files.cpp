/*
 * Looks files up by name in a shared list of folders, reads them whole or in part, and writes the
 * player's files so that a name never stands for half a file. Each lookup by a relative name takes
 * a snapshot of the list under the mutex and then touches the disk without holding it. Writing
 * goes through a draft in the same folder: bytes, sync, close, then rename. What a write cut short
 * leaves behind is recognised later by the draft's suffix alone.
 */
#include "Engine/Services/Files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <mutex>
#include <ranges>

#include "Engine/Core/Immortal.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A file is first written under its name and a dot and six letters or digits, and takes its name once it is whole.
constexpr std::string_view kDraftSuffix = ".XXXXXX";

struct Folders {
    // The picture workers find files too, while the game's thread may change the folders: each search goes through the
    // folders as they were when it began.
    std::mutex mutex;
    // Never null, and the list behind it is never edited: a change puts a new list in its place,
    // so a search that holds the old one may go on with it.
    std::shared_ptr<const std::vector<std::string>> searched = std::make_shared<const std::vector<std::string>>();
    std::atomic<std::uint64_t> changes = 0;  // asked at every lookup of a kept picture
    std::string data = "./";
};

// Copies only the pointer under the lock, which keeps the list alive for the caller for as long as
// its search lasts.
std::shared_ptr<const std::vector<std::string>> searchedNow() {
    auto& kept = immortal<Folders>();
    const std::lock_guard lock(kept.mutex);
    return kept.searched;
}

// With an error code the check does not throw: a missing file, or a folder that may not be read,
// is simply no file.
bool isFile(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

// One write may take only part of the bytes: of 10, if 6 are taken, the loop goes round with the
// last 4. An interrupted call takes none and is tried again. The sync comes before the caller's
// rename, so that the name is not given to bytes that have yet to reach the disk.
bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const auto written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return fsync(file) == 0;
}

// Read into a string of the file's size, so that a large file is neither copied nor grown on its way.
std::optional<std::string> readFile(const std::string& path, std::uintmax_t most) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    // A file of 5000 bytes with `most` at 16 makes a string of 16. Should the file have shrunk
    // since it was measured, the resize below cuts the string to what was really read.
    std::string bytes(std::min(size, most), '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return bytes;
}

}  // namespace

void Files::setSearchPaths(std::vector<std::string> folders) {
    auto& kept = immortal<Folders>();
    const std::lock_guard lock(kept.mutex);
    // Setting the same folders again leaves the count as it was, so that what is kept by name
    // stays valid.
    if (folders == *kept.searched) return;
    kept.searched = std::make_shared<const std::vector<std::string>>(std::move(folders));
    ++kept.changes;
}

std::vector<std::string> Files::getSearchPaths() {
    return *searchedNow();
}

std::uint64_t Files::searchPathsChanges() {
    return immortal<Folders>().changes;
}

std::optional<std::string> Files::find(const std::string& name) {
    if (name.starts_with('/')) return find(name, {});
    return find(name, *searchedNow());
}

std::optional<std::string> Files::find(const std::string& name, const std::vector<std::string>& folders) {
    if (name.starts_with('/')) return isFile(name) ? std::optional(name) : std::nullopt;
    for (const auto& folder : folders) {
        if (const auto path = fs::path(folder) / name; isFile(path)) return path.string();
    }
    return std::nullopt;
}

std::optional<std::string> Files::read(const std::string& name) {
    const auto path = find(name);
    return path ? readFile(*path, std::numeric_limits<std::uintmax_t>::max()) : std::nullopt;
}

std::optional<std::string> Files::readStart(const std::string& name, std::size_t most) {
    const auto path = find(name);
    return path ? readFile(*path, most) : std::nullopt;
}

std::optional<std::uintmax_t> Files::sizeOf(const std::string& name) {
    const auto path = find(name);
    std::error_code error;
    // Without a path `error` stays clear, so the return has to ask for the path as well as for the
    // error.
    const auto size = path ? fs::file_size(*path, error) : 0;
    return path && !error ? std::optional(size) : std::nullopt;
}

bool Files::staysInside(std::string_view name) {
    if (name.starts_with('/')) return false;
    // Compares whole parts: "a/../b" is refused for its middle part, while "a..b" is a single part
    // and passes.
    return std::ranges::none_of(std::views::split(name, '/'),
                                [](const auto& part) { return std::string_view(part.begin(), part.end()) == ".."; });
}

bool Files::write(const std::string& path, std::string_view bytes) {
    if (!makeFolders(fs::path(path).parent_path())) return false;
    std::string draft = path + std::string(kDraftSuffix);
    // Puts the chosen letters into `draft` itself and creates the file for its owner only. It lies
    // beside the target because a rename replaces a file in one step only within one file system.
    const int file = mkstemp(draft.data());
    if (file < 0) return false;

    const bool isWhole = writeAll(file, bytes);
    // The close comes first so that it runs even after a failed write. Unless all three succeed
    // the draft is removed, and the file at `path` stays as it was.
    if (close(file) == 0 && isWhole && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    std::remove(draft.c_str());
    return false;
}

bool Files::makeFolders(const std::string& path) {
    fs::path folder;
    // For "a/b/c" makes "a", "a/b" and "a/b/c" in turn. A folder that is there already makes mkdir
    // fail, so its results are passed over and only the check at the end decides.
    for (const auto& step : fs::path(path)) mkdir((folder /= step).c_str(), S_IRWXU);
    std::error_code ignored;
    return path.empty() || fs::is_directory(path, ignored);
}

std::optional<std::string> Files::setAside(const std::string& path) {
    std::string draft = path + std::string(kDraftSuffix);
    // Creates an empty file to hold a name that nothing else has; the rename then puts the real
    // file in its place.
    const int file = mkstemp(draft.data());
    if (file < 0) return std::nullopt;
    close(file);
    if (std::rename(path.c_str(), draft.c_str()) == 0) return draft;
    std::remove(draft.c_str());
    return std::nullopt;
}

void Files::removeDrafts(const std::string& folder, const std::function<bool(std::string_view)>& isSaved) {
    const auto isLetterOrDigit = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    };
    const auto isDraft = [&](std::string_view name) {
        if (name.size() <= kDraftSuffix.size()) return false;
        // For "save.dat.a1B2c3" the suffix is ".a1B2c3", and `isSaved` is asked about "save.dat".
        const std::string_view suffix = name.substr(name.size() - kDraftSuffix.size());
        return suffix.front() == '.' && std::ranges::all_of(suffix.substr(1), isLetterOrDigit) &&
               isSaved(name.substr(0, name.size() - kDraftSuffix.size()));
    };
    std::error_code error;
    for (const auto& file : fs::directory_iterator(folder, error)) {
        if (isDraft(file.path().filename().string()) && file.is_regular_file(error)) fs::remove(file.path(), error);
    }
}

void Files::setDataDir(const std::string& folder) {
    // Joining an empty part adds the closing slash that dataPath() relies on, and the absolute
    // path still holds if the working folder changes later.
    immortal<Folders>().data = (fs::absolute(folder) / "").string();
}

std::string Files::dataPath(const std::string& name) {
    return immortal<Folders>().data + name;
}

}  // namespace engine
