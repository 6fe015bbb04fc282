/*
 * Drives the game from the command line, either by commands read from standard input or by drawing
 * a gallery of its screens into a folder. main() declares the options and hands drive() to
 * runProgram(); drive() prepares the data folder and the log, then picks the mode by whether a
 * gallery folder was given. In both modes the faults collected along the way decide the exit
 * status.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Faults.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Services/Files.h"
#include "Platform/Desktop/LaunchOptions.h"
#include "Tools/Drive/Commands.h"
#include "Tools/Drive/Gallery.h"
#include "Tools/Drive/ScratchFolder.h"

namespace {

struct DriveOptions : LaunchOptions {
    std::uint64_t seed = 1;
    bool usesSandbox = false;
    bool hasNoServer = false;
    bool showsLog = false;
    std::string galleryFolder;
    std::string pagePrefix;
};

// True when there were no faults; both modes build their result on this.
bool reportFaults(const std::string& where) {
    const auto faults = engine::Faults::take();
    for (const auto& fault : faults) std::cerr << where << ": " << fault << '\n';
    return faults.empty();
}

bool drawPage(const GalleryPage& page, const DriveOptions& options) {
    // A folder for each page, set over the one that the options applied, so that what one page
    // saves does not show in the next. It outlives the game, which goes at the end of the
    // statement that takes the shot.
    const ScratchFolder data;
    engine::Files::setDataDir(data.path());
    try {
        const auto file = options.galleryFolder + "/" + page.name + ".png";
        openPage(page, options.size)->shot(file);
        std::cout << file << std::endl;
    } catch (const DriveError& error) {
        engine::Faults::report(error.what());
    }
    return reportFaults(page.name);
}

bool drawGallery(const DriveOptions& options) {
    auto pages = galleryPages();
    std::erase_if(pages, [&](const GalleryPage& page) { return !page.name.starts_with(options.pagePrefix); });
    if (pages.empty()) throw std::runtime_error("no page's name begins with " + options.pagePrefix);
    // Counts the failures instead of stopping at the first, so that each page gets drawn.
    return std::ranges::count_if(pages, [&](const GalleryPage& page) { return !drawPage(page, options); }) == 0;
}

bool followScript(const DriveOptions& options) {
    using enum Driver::Server;
    // The clock and the chance are set before the driver is made, so that the game's start already
    // runs on them.
    engine::Clock::stepFrom(engine::Clock::kSampleWallTime);
    engine::Random::seed(options.seed);
    Driver game({options.size, options.usesSandbox ? Sandbox : options.hasNoServer ? None : AsConfigured});
    runCommands(game, std::cin, std::cout);
    return reportFaults("zozi-drive");
}

int drive(DriveOptions options) {
    const ScratchFolder data;
    // Must come before apply(), which works from the options as they then stand. The scratch
    // folder lives until the run is over.
    if (options.dataFolder.empty()) options.dataFolder = data.path();
    if (!options.showsLog) engine::Log::setSink({});
    options.apply();
    return (options.galleryFolder.empty() ? followScript(options) : drawGallery(options)) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App parser("Plays the real game without a window. Without --data it starts as a new player.", "zozi-drive");
    parser.footer(kCommandHelp);
    DriveOptions options;
    // Comes first, since excludes("--server") below looks that option up by name and throws if it
    // is not declared yet.
    options.declare(parser);
    parser.add_option("--seed", options.seed, "Seed of the game's chance (default 1)");
    auto* sandbox = parser.add_flag("--sandbox", options.usesSandbox, "Play against the built-in stand-in servers")
                        ->excludes("--server");
    parser.add_flag("--no-server", options.hasNoServer, "Play with no server at all")
        ->excludes(sandbox)
        ->excludes("--server");
    parser.add_flag("--log", options.showsLog, "Show the game's log");
    auto* gallery = parser.add_option("--gallery", options.galleryFolder, "Draw every screen into this folder instead")
                        ->type_name("DIR");
    parser.add_option("--only", options.pagePrefix, "Draw only the screens whose names begin so")
        ->type_name("PREFIX")
        ->needs(gallery);
    return runProgram(parser, argc, argv, [&] { return drive(options); });
}
