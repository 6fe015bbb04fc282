#pragma once

#include "Tools/ArtGen/Recipe/Statement.h"

#include <filesystem>

namespace artgen {

// Reads and expands every .art file under a folder.
std::vector<Statement> loadRecipes(const std::filesystem::path& folder);

// A folder of rendered resources. It remembers what each was made from, and several builds may share it: files
// appear whole, and none is ever deleted.
class Package {
public:
    struct Outcome {
        size_t rendered = 0;
        std::vector<std::string> errors;
    };

    explicit Package(std::filesystem::path root) : m_root(std::move(root)) {}

    // Renders, on all processors, the resources that are missing or whose recipe has changed.
    Outcome update(const std::vector<Statement>& resources) const;

private:
    bool refresh(const Statement& resource) const;

    std::filesystem::path m_root;
};

void writeFile(const std::filesystem::path& path, const std::string& contents);

}  // namespace artgen
