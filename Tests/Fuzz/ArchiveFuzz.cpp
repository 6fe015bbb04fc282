// Any bytes as an attached game's archive, fetched from the web server and unpacked into the games' folder as a
// download from the list is, over an installed version of the game.

#include <fuzzer/FuzzedDataProvider.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>

#include "App/Util/Url.h"
#include "Engine/Core/Frame.h"
#include "Engine/Core/MainQueue.h"
#include "Engine/Services/Files.h"
#include "SideGames/Attached/AssetsDownloader.h"
#include "SideGames/Model/AttachedGameModel.h"
#include "Tests/Fuzz/Support.h"
#include "Tools/Sandbox/Sandbox.h"
#include "Tools/Sandbox/Web/GameArchives.h"

namespace {

namespace fs = std::filesystem;
using sandbox::ArchiveEntry;

constexpr auto kGame = "tapgame";
constexpr auto kPath = "/attached/tapgame.zip";
constexpr std::size_t kMostEntries = 8;

sandbox::Sandbox& servers() {
    static auto* const servers = new sandbox::Sandbox;
    return *servers;
}

std::string link() {
    return "http://" + servers().host() + kPath;
}

std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Every entry below the data folder by its relative path: a file with its bytes, a folder, a link with its target.
std::map<std::string, std::string> treeOf(const fs::path& folder) {
    std::map<std::string, std::string> tree;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().lexically_relative(folder).generic_string();
        if (entry.is_symlink()) {
            tree[name] = "link to " + fs::read_symlink(entry.path()).string();
        } else if (entry.is_directory()) {
            tree[name] = "folder";
        } else {
            tree[name] = "file " + readFile(entry.path());
        }
    }
    return tree;
}

// The data folder of a player who has the game's first version, another game and his settings.
void installFirstVersion() {
    const fs::path data = engine::Files::dataPath();
    fs::remove_all(data);
    const fs::path root = AttachedGameModel::getPackageRoot();
    fs::create_directories(root / kGame / "src");
    fs::create_directories(root / "cards");
    std::ofstream(root / kGame / "src" / "main.lua") << "print('first')";
    std::ofstream(root / "cards" / "main.lua") << "print('cards')";
    std::ofstream(data / "settings.xml") << "<settings/>";
}

// Bits of the byte that describes an entry.
constexpr std::uint8_t kInTheGame = 1;
constexpr std::uint8_t kIsLink = 2;
constexpr std::uint8_t kBreaksCrc = 4;

// The archive that the last byte chooses: the other bytes as they stand, or entries that they describe. Each entry
// takes its name and its bytes from the front, ended by a backslash and another character, and a byte of flags from
// the back.
std::optional<std::string> archiveOf(FuzzedDataProvider& input) {
    if (input.ConsumeBool()) return input.ConsumeRemainingBytesAsString();
    std::vector<ArchiveEntry> entries;
    while (entries.size() < kMostEntries && input.remaining_bytes() > 0) {
        const auto flags = input.ConsumeIntegral<std::uint8_t>();
        ArchiveEntry entry;
        entry.name = ((flags & kInTheGame) != 0 ? std::string(kGame) + "/" : "") + input.ConsumeRandomLengthString(64);
        entry.bytes = input.ConsumeRandomLengthString(256);
        entry.isLink = (flags & kIsLink) != 0;
        entry.breaksCrc = (flags & kBreaksCrc) != 0;
        entries.push_back(std::move(entry));
    }
    try {
        return sandbox::zipArchive(entries);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

// The input that describes these entries, each name inside the game's folder.
std::string describe(const std::vector<ArchiveEntry>& entries) {
    std::string front;
    std::string back;
    for (const ArchiveEntry& entry : entries) {
        front += entry.name.substr(std::string(kGame).size() + 1) + "\\n" + entry.bytes + "\\n";
        back.insert(back.begin(),
                    static_cast<char>(kInTheGame | (entry.isLink ? kIsLink : 0) | (entry.breaksCrc ? kBreaksCrc : 0)));
    }
    return front + back + '\0';
}

// ZOZI_FUZZ_SEEDS=folder writes first cases: sound archives, and entries described, some of them refused.
void writeSeeds(const fs::path& folder) {
    const std::map<std::string, std::vector<ArchiveEntry>> archives{
        {"seed-game", {{"tapgame/"}, {"tapgame/src/main.lua", "print('second')"}, {"tapgame/res/a.png", "png"}}},
        {"seed-files-only", {{"tapgame/main.lua", std::string(300, 'x')}, {"tapgame/a/b/c.lua", "return 1"}}},
    };
    for (const auto& [name, entries] : archives) {
        std::ofstream(folder / name, std::ios::binary) << sandbox::zipArchive(entries) << '\x01';
    }
    const std::map<std::string, std::vector<ArchiveEntry>> described{
        {"seed-described", {{"tapgame/src/main.lua", "print(1)"}, {"tapgame/res/", ""}}},
        {"seed-described-parent", {{"tapgame/main.lua", "x"}, {"tapgame/../../evil", "x"}}},
        {"seed-described-link", {{"tapgame/main.lua", "x"}, {"tapgame/up", "../..", true}}},
        {"seed-described-checksum", {{"tapgame/main.lua", "x", false, true}}},
    };
    for (const auto& [name, entries] : described) std::ofstream(folder / name, std::ios::binary) << describe(entries);
}

struct Outcome {
    int successes = 0;
    int errors = 0;
    std::optional<AssetsDownloader::ErrorCode> error;
};

Outcome download() {
    Outcome outcome;
    RefPtr<AssetsDownloader> downloader = AssetsDownloader::create();
    DownloadRules rules{.serverHost = servers().host()};
    rules.target.packageRoot = AttachedGameModel::getPackageRoot();
    rules.target.packageName = kGame;
    downloader->setRules(rules);
    downloader->setSuccessCallback([&](int) { ++outcome.successes; });
    downloader->setErrorCallback([&](AssetsDownloader::ErrorCode code, int) {
        ++outcome.errors;
        outcome.error = code;
    });
    downloader->downloadAsync(link());
    for (int frame = 0; frame < 600 && outcome.successes + outcome.errors == 0; ++frame) {
        engine::BackgroundWork::waitUntilIdle(std::chrono::seconds(10));
        engine::stepFrame();
    }
    // A second callback would come within these frames.
    for (int frame = 0; frame < 2; ++frame) engine::stepFrame();
    return outcome;
}

bool isInsideTheGame(const std::string& name) {
    const std::string game = "package/" + std::string(kGame);
    return name == game || name.starts_with(game + "/");
}

// Outside the game's folder nothing changes but the archive, which stays when it could not be unpacked.
void checkNothingElseChanged(const std::map<std::string, std::string>& before,
                             const std::map<std::string, std::string>& after, bool isKept) {
    const std::string kept = "package/" + util::url::digestFileName(link());
    for (const auto& [name, what] : after) {
        if (isInsideTheGame(name) || (isKept && name == kept)) continue;
        const auto was = before.find(name);
        if (was == before.end()) fuzz::stop("written outside the game's folder: " + name);
        if (was->second != what) fuzz::stop("changed outside the game's folder: " + name);
    }
    for (const auto& [name, what] : before) {
        if (!isInsideTheGame(name) && !after.contains(name)) fuzz::stop("removed outside the game's folder: " + name);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::prepare();
    servers();
    if (const char* folder = std::getenv("ZOZI_FUZZ_SEEDS")) writeSeeds(folder);
    fuzz::stopOnFaults();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::tryInput(data, size);
    FuzzedDataProvider input(data, size);
    const std::optional<std::string> archive = archiveOf(input);
    if (!archive) return -1;
    installFirstVersion();
    const fs::path dataFolder = engine::Files::dataPath();
    const auto before = treeOf(dataFolder);
    servers().web().always(kPath, sandbox::Reply::body(*archive));
    servers().web().forgetRequests();

    const Outcome outcome = download();
    if (outcome.successes + outcome.errors != 1) {
        fuzz::stop("answered " + std::to_string(outcome.successes) + " times with success and " +
                   std::to_string(outcome.errors) + " times with an error");
    }
    const auto after = treeOf(dataFolder);
    checkNothingElseChanged(before, after, outcome.error == AssetsDownloader::ErrorCode::Unpack);
    if (outcome.error) {
        for (const auto& [name, what] : before) {
            if (isInsideTheGame(name) && (!after.contains(name) || after.at(name) != what)) {
                fuzz::stop("a refused archive changed the installed game: " + name);
            }
        }
        for (const auto& [name, what] : after) {
            if (isInsideTheGame(name) && !before.contains(name)) fuzz::stop("a refused archive added " + name);
        }
    } else {
        for (const auto& [name, what] : after) {
            if (isInsideTheGame(name) && what.starts_with("link")) fuzz::stop("a link was unpacked: " + name);
        }
        if (!after.contains("package/" + std::string(kGame))) fuzz::stop("installed, but the game's folder is gone");
    }
    fuzz::stopOnFaults();
    return 0;
}
