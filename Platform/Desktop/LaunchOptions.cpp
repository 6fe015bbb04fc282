#include "Platform/Desktop/LaunchOptions.h"

#include <CLI/CLI.hpp>
#include <filesystem>

#include "App/Config/Deployment.h"
#include "BuildPaths.h"
#include "Engine/Services/Files.h"

namespace {

constexpr int kSmallestSide = 240;
constexpr int kLargestSide = 8192;

engine::Size parseSize(const std::string& text) {
    int width = 0, height = 0;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &rest) != 2 ||
        std::min(width, height) < kSmallestSide || std::max(width, height) > kLargestSide) {
        throw CLI::ValidationError("--size", "expected WxH, each from 240 to 8192, such as 1280x720");
    }
    return {width, height};
}

std::string defaultDataFolder() {
    const char* shared = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    return (shared && *shared ? shared : std::string(home ? home : ".") + "/.local/share") + "/zozi";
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
    engine::Files::setDataDir(data);

    std::vector<std::string> searched;
    if (!resourceFolder.empty()) searched.push_back(std::filesystem::absolute(resourceFolder));
    if (std::filesystem::is_directory(build::kResourceDir)) searched.emplace_back(build::kResourceDir);
    if (searched.empty())
        throw std::runtime_error(std::string(build::kResourceDir) +
                                 " is missing: build it with ./run.sh or pass --resources");
    engine::Files::setSearchPaths(searched);

    const auto settings = deploymentFile.empty() ? std::string(build::kSourceDir) + "/deployment.json" : deploymentFile;
    if (const auto error = config::loadDeployment(std::filesystem::absolute(settings)))
        throw std::runtime_error(*error);
    if (!server.empty()) config::overrideServerHosts(server);
}

int runProgram(CLI::App& parser, int argc, char** argv, const std::function<int()>& body) {
    try {
        parser.parse(argc, argv);
        return body();
    } catch (const CLI::Success& help) {
        return parser.exit(help);
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "%s: %s\n", parser.get_name().c_str(), error.what());
        return EXIT_FAILURE;
    }
}
