#pragma once

#include <functional>
#include <string>

#include "Engine/Core/Geometry.h"

namespace CLI {
class App;
}

// The command-line options that the game and its driver share.
struct LaunchOptions {
    void declare(CLI::App& parser);
    // Sets the data folder, which the program then holds for itself until it ends, the search paths and the deployment.
    // Throws std::runtime_error, with one clear line, when a folder or the deployment file cannot be used, or when
    // another game holds the data folder.
    void apply() const;

    // The file in the data folder whose lock the game holds.
    static constexpr auto kDataFolderLock = "zozi.lock";

    engine::Size size{1280, 720};
    std::string dataFolder;
    std::string resourceFolder;
    std::string deploymentFile;
    std::string server;
};

// Parses the command line and runs `body`. Whatever goes wrong becomes one line on standard error and a non-zero
// status.
int runProgram(CLI::App& parser, int argc, char** argv, const std::function<int()>& body);
