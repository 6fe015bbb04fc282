/*
 * Gives a fuzz run its own data folder and repeatable clock and random state, and turns a recorded
 * fault into an abort that leaves the input on disk. prepare() comes first; tryInput() must
 * precede the code under test, because stop() can write only what was kept there.
 */
#include "Tests/Fuzz/Support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "BuildPaths.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Faults.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Services/Files.h"

namespace fuzz {
namespace {

std::string& dataFolder() {
    static std::string folder;
    return folder;
}

std::string& currentInput() {
    static std::string input;
    return input;
}

}  // namespace

void prepare() {
    std::string folder = (std::filesystem::temp_directory_path() / "zozi-fuzz-XXXXXX").string();
    if (!mkdtemp(folder.data())) stop("no data folder");
    dataFolder() = folder;
    // The folder's static string is built by the line above, before this handler is registered, so
    // the handler runs before that string is destroyed. std::abort() runs no such handlers, so a
    // run that ends in stop() leaves the folder behind.
    std::atexit([] { std::filesystem::remove_all(dataFolder()); });
    engine::Files::setDataDir(folder);
    engine::Files::setSearchPaths({build::kResourceDir});
    engine::Clock::stepFrom(engine::Clock::kSampleWallTime);
    engine::Random::seed(1);
    engine::Log::setSink(std::getenv("ZOZI_TEST_LOG") ? engine::Log::toStandardError : engine::Log::Sink{});
}

void tryInput(const std::uint8_t* data, std::size_t size) {
    currentInput().assign(reinterpret_cast<const char*>(data), size);
}

void stopOnFaults() {
    const auto faults = engine::Faults::take();
    if (!faults.empty()) stop("fault: " + faults.front());
}

void stop(const std::string& why) {
    const std::string file = "fault-" + std::to_string(std::hash<std::string>()(currentInput()));
    std::ofstream(file, std::ios::binary) << currentInput();
    std::fprintf(stderr, "%s\nthe input is in %s\n", why.c_str(), file.c_str());
    std::abort();
}

}  // namespace fuzz
