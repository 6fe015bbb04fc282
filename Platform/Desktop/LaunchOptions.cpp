/*
 * Turns the command-line options into the state of the whole process. declare() binds the parser
 * to the fields of LaunchOptions, so parsing fills them and apply() must come after it. apply()
 * then settles the data folder, the search paths and the deployment, in that order, and throws at
 * the first that fails. runProgram() wraps both the parsing and the body, so that an error from
 * either ends as one line.
 */
#include "Platform/Desktop/LaunchOptions.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "App/Config/Deployment.h"
#include "BuildPaths.h"
#include "Engine/Services/Files.h"

namespace {

constexpr int kSmallestSide = 240;
constexpr int kLargestSide = 8192;

engine::Size parseSize(const std::string& text) {
    // The width of five digits keeps the numbers within an int, and `rest` catches what follows
    // them: "1280x720" converts two fields and passes, "1280x720p" converts three and is refused.
    int width = 0, height = 0;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &rest) != 2 ||
        std::min(width, height) < kSmallestSide || std::max(width, height) > kLargestSide) {
        throw CLI::ValidationError("--size", "expected WxH, each from 240 to 8192, such as 1280x720");
    }
    return {width, height};
}

std::string defaultDataFolder() {
    // An empty XDG_DATA_HOME counts as unset. With HOME=/home/a the folder is
    // /home/a/.local/share/zozi, and without HOME it lies under the working directory.
    const char* shared = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    return (shared && *shared ? shared : std::string(home ? home : ".") + "/.local/share") + "/zozi";
}

// Held by the one game that plays from a data folder, for as long as it runs: a second one over the same folder would
// log the first out with the same guest and overwrite its settings and records. Once held, the file tells the game's
// process id. It is not handed to the programs that the game starts.
void holdDataFolder(const std::string& folder) {
    static int held = -1;
    const std::string path = folder + "/" + LaunchOptions::kDataFolderLock;
    // Opened without O_TRUNC, since the file may hold the process id of a running game, which the
    // refusal below reads.
    const int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0) throw std::runtime_error("cannot open " + path + ": " + std::strerror(errno));
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // Kept at once, because pread and close may change errno.
        const int error = errno;
        char told[32] = {};
        // Reads one byte less than the buffer holds, so the text stays terminated. From "pid
        // 4321\n" the message takes "4321".
        const bool isTold =
            pread(descriptor, told, sizeof told - 1, 0) > 0 && std::string_view(told).starts_with("pid ");
        close(descriptor);
        if (error != EWOULDBLOCK) throw std::runtime_error("cannot lock " + path + ": " + std::strerror(error));
        const std::string holder =
            isTold ? " (process " + std::string(told + 4, std::strcspn(told + 4, "\n")) + ")" : "";
        throw std::runtime_error("another game" + holder + " plays from " + folder +
                                 ": close that one, or give this one a data folder of its own with --data");
    }
    const std::string own = "pid " + std::to_string(getpid()) + "\n";
    // Emptied first, or a short id would leave the tail of a longer old one. A failure here costs
    // only the id in the message, as the lock is already held.
    if (ftruncate(descriptor, 0) != 0 || pwrite(descriptor, own.data(), own.size(), 0) < 0)
        std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), std::strerror(errno));
    // The descriptor stays open because closing it would give up the lock. An earlier folder is
    // let go only once the new one is held.
    if (held >= 0) close(held);
    held = descriptor;
}

}  // namespace

void LaunchOptions::declare(CLI::App& parser) {
    parser
        .add_option_function<std::string>(
            "--size", [this](const std::string& text) { size = parseSize(text); },
            "Window size in pixels (default 1280x720)")
        ->type_name("WxH");
    parser.add_option("--data", dataFolder, "Folder of the settings and records")->type_name("DIR");
    parser.add_option("--resources", resourceFolder, "Resource package, searched before the stand-ins")
        ->type_name("DIR")
        ->check(CLI::ExistingDirectory);
    parser.add_option("--deployment", deploymentFile, "Deployment settings (default deployment.json in the project)")
        ->type_name("FILE")
        ->check(CLI::ExistingFile);
    parser.add_option("--server", server, "Web and update server, in place of the deployment's")
        ->type_name("HOST:PORT");
}

void LaunchOptions::apply() const {
    const auto data = dataFolder.empty() ? defaultDataFolder() : dataFolder;
    if (!engine::Files::makeFolders(data)) throw std::runtime_error("cannot use " + data + " as the data folder");
    // Needs the folder to exist, and comes before setDataDir so that a refused game never takes up
    // a folder that another one holds.
    holdDataFolder(data);
    engine::Files::setDataDir(data);

    std::vector<std::string> searched;
    // Made absolute, so a later change of the working directory does not matter.
    if (!resourceFolder.empty()) searched.push_back(std::filesystem::absolute(resourceFolder));
    if (std::filesystem::is_directory(build::kResourceDir)) searched.emplace_back(build::kResourceDir);
    if (searched.empty())
        throw std::runtime_error(std::string(build::kResourceDir) +
                                 " is missing: build it with ./run.sh or pass --resources");
    engine::Files::setSearchPaths(searched);

    const auto settings = deploymentFile.empty() ? std::string(build::kSourceDir) + "/deployment.json" : deploymentFile;
    if (const auto error = config::loadDeployment(std::filesystem::absolute(settings)))
        throw std::runtime_error(*error);
    // Follows the loading, whose hosts it replaces.
    if (!server.empty()) config::overrideServerHosts(server);
}

int runProgram(CLI::App& parser, int argc, char** argv, const std::function<int()>& body) {
    try {
        parser.parse(argc, argv);
        return body();
    } catch (const CLI::Success& help) {
        // A request for help is thrown too, and CLI::Success is itself a std::runtime_error, so
        // this handler has to stand before the general one.
        return parser.exit(help);
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "%s: %s\n", parser.get_name().c_str(), error.what());
        return EXIT_FAILURE;
    }
}
