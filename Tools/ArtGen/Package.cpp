/*
 * Loads recipes and keeps a folder of rendered files up to date with them. `update` shares the
 * resources out among threads, and `refresh` skips a resource whose stamp matches and whose files
 * all exist. Otherwise it renders, writes the files and then the stamp.
 */
#include "Tools/ArtGen/Package.h"

#include "Tools/ArtGen/Output/Resource.h"
#include "Tools/ArtGen/Recipe/Expander.h"
#include "Tools/ArtGen/Recipe/Parser.h"

#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace artgen {
namespace {

std::string readFile(const fs::path& path) {
    std::ostringstream contents;
    // A file that cannot be opened reads as empty, so a missing stamp simply matches no resource.
    contents << std::ifstream(path, std::ios::binary).rdbuf();
    return contents.str();
}

// Changes with the recipe and with the generator's own sources.
std::string stampOf(const Statement& resource) {
    return std::to_string(std::hash<std::string>{}(ARTGEN_SOURCE_HASH + resource.fingerprint()));
}

}  // namespace

std::vector<Statement> loadRecipes(const fs::path& folder) {
    // A directory is listed in no particular order. The sorted set fixes it, which matters because
    // global settings are read in sequence.
    std::set<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".art") files.insert(entry.path());
    }
    std::vector<Statement> recipes;
    for (const auto& file : files) {
        std::ranges::move(parseRecipe(readFile(file), file.lexically_relative(folder)), std::back_inserter(recipes));
    }
    return expandRecipes(recipes);
}

void writeFile(const fs::path& path, const std::string& contents) {
    fs::create_directories(fs::absolute(path).parent_path());
    // The process id keeps builds that share the folder from writing to one partial file. It lies
    // beside its target so that the rename can replace that in one step.
    const fs::path partial = path.string() + ".part" + std::to_string(getpid());
    // Flushing inside the condition brings out write errors, such as a full disk, before the
    // rename.
    if (!(std::ofstream(partial, std::ios::binary) << contents << std::flush)) {
        throw std::runtime_error("cannot write " + path.string());
    }
    fs::rename(partial, path);
}

bool Package::refresh(const Statement& resource) const {
    const auto names = fileNames(resource);
    const fs::path stampFile = m_root / ".stamps" / (resource.text(0) + ".stamp");
    const std::string stamp = stampOf(resource);
    const auto exists = [&](const std::string& name) { return fs::exists(m_root / name); };
    if (readFile(stampFile) == stamp && std::ranges::all_of(names, exists)) return false;

    const FileContents contents = render(resource);
    for (size_t i = 0; i < names.size(); ++i) writeFile(m_root / names[i], contents[i]);
    // The stamp comes last: if rendering or writing stops halfway, the old one stays and the next
    // build tries again.
    writeFile(stampFile, stamp);
    return true;
}

Package::Outcome Package::update(const std::vector<Statement>& resources) const {
    std::atomic<size_t> next = 0, rendered = 0;
    std::mutex errorsMutex;
    std::set<std::string> errors;
    const auto work = [&] {
        // Each increment hands an index to one thread, and a thread stops at its first index past
        // the end.
        for (size_t i = next++; i < resources.size(); i = next++) {
            try {
                rendered += refresh(resources[i]);
            } catch (const std::exception& error) {
                // An exception that left the thread's function would end the whole program. The
                // set merges equal messages and sorts them, so the report does not depend on which
                // thread was faster.
                const std::lock_guard lock(errorsMutex);
                errors.insert(error.what());
            }
        }
    };
    // The number of processors may be reported as 0 when it is unknown.
    std::vector<std::thread> workers(std::max(std::thread::hardware_concurrency(), 1u));
    for (auto& worker : workers) worker = std::thread(work);
    for (auto& worker : workers) worker.join();
    return {rendered, {errors.begin(), errors.end()}};
}

}  // namespace artgen
