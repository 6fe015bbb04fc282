#pragma once

#include <cstddef>
#include <stop_token>
#include <string>
#include <string_view>

// The archive of one attached game holds nothing but the game's folder. It is unpacked beside the installed games and
// only then put in place of the old version, so that a damaged or hostile archive leaves the installed game as it was.
namespace GameArchive {

inline constexpr std::size_t kMaxNameBytes = 512;
inline constexpr std::size_t kMaxEntries = 10000;

struct Target {
    std::string packageRoot;  // the folder of all games, with a closing slash
    std::string packageName;  // the game's folder in it, already checked to be one plain name
    std::size_t maxUnpackedBytes = 0;
};

// Whether an entry of this name stays inside the game's folder: relative, under "<packageName>/", without "..",
// backslashes or more than 512 bytes.
bool isSafeEntryName(std::string_view name, std::string_view packageName);

// Unpacks the archive and puts the game in place. False, with the games' folder as it was, when the archive cannot be
// read, holds a link, an unsafe name, a damaged entry or more than the limit, or when a stop is requested.
bool install(const std::string& archivePath, const Target& target, std::stop_token stop = {});

}  // namespace GameArchive
