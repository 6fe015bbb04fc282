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

// The archive that the first byte chooses: the bytes as they stand, or entries that these bytes describe.
std::optional<std::string> archiveOf(FuzzedDataProvider& input) {
    if (input.ConsumeBool()) return input.ConsumeRemainingBytesAsString();
    std::vector<ArchiveEntry> entries;
    while (entries.size() < kMostEntries && input.remaining_bytes() > 0) {
        const auto flags = input.ConsumeIntegral<std::uint8_t>();
        ArchiveEntry entry;
        entry.name = ((flags & 1) != 0 ? std::string(kGame) + "/" : "") + input.ConsumeRandomLengthString(64);
        entry.bytes = input.ConsumeRandomLengthString(256);
        entry.isLink = (flags & 2) != 0;
        entry.breaksCrc = (flags & 4) != 0;
        entries.push_back(std::move(entry));
    }
    try {
        return sandbox::zipArchive(entries);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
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
    if (const char* folder = std::getenv("ZOZI_FUZZ_SEEDS")) {
        const std::map<std::string, std::vector<ArchiveEntry>> seeds{
            {"seed-game", {{"tapgame/"}, {"tapgame/src/main.lua", "print('second')"}, {"tapgame/res/a.png", "png"}}},
            {"seed-files-only", {{"tapgame/main.lua", std::string(300, 'x')}, {"tapgame/a/b/c.lua", "return 1"}}},
            {"seed-link", {{"tapgame/main.lua", "x"}, {"tapgame/up", "..", true}}},
        };
        for (const auto& [name, entries] : seeds) {
            std::ofstream(fs::path(folder) / name, std::ios::binary) << '\x01' << sandbox::zipArchive(entries);
        }
    }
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
