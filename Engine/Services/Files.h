#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Finds the package's resources by name and keeps the folder of the player's own data.
class Files {
public:
    // Folders are searched in order. Files may be found from any thread.
    static void setSearchPaths(std::vector<std::string> folders);
    static std::vector<std::string> getSearchPaths();
    // Counts the changes of the folders searched, so that what keeps files by their names knows when a name may have
    // come to stand for another file.
    static std::uint64_t searchPathsChanges();

    // The full path of a resource; an absolute name stands for itself.
    static std::optional<std::string> find(const std::string& name);
    // The same, searched in these folders.
    static std::optional<std::string> find(const std::string& name, const std::vector<std::string>& folders);
    static bool exists(const std::string& name) { return find(name).has_value(); }
    static std::optional<std::string> read(const std::string& name);
    // The first `most` bytes of a file, or all of it when it is shorter.
    static std::optional<std::string> readStart(const std::string& name, std::size_t most);
    static std::optional<std::uintmax_t> sizeOf(const std::string& name);
    // Whether a name that others give, such as a game, is found only inside the folders searched: a relative name
    // without "..".
    static bool staysInside(std::string_view name);

    // Replaces a file whole or not at all, for its owner's eyes only, and makes the missing folders above it.
    static bool write(const std::string& path, std::string_view bytes);
    static bool makeFolders(const std::string& path);
    // Frees a file's name at once, by moving the file to a draft beside it, so that its blocks can be handed back where
    // that costs no frame: a large file takes tens of milliseconds. The draft's path, or nothing when the file cannot
    // be moved; a draft that is left is removeDrafts()'s.
    static std::optional<std::string> setAside(const std::string& path);
    // Removes the drafts that writes cut short by a stop left in the folder: those of the files whose names `isSaved`
    // accepts, as write() names them, and nothing else.
    static void removeDrafts(const std::string& folder, const std::function<bool(std::string_view)>& isSaved);

    static void setDataDir(const std::string& folder);
    // The data folder with a closing slash, followed by `name`.
    static std::string dataPath(const std::string& name = "");
};

}  // namespace engine
