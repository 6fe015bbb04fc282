#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

// A folder that goes with the run, so that a tool never touches a player's own data unasked.
class ScratchFolder {
public:
    ScratchFolder() {
        if (!mkdtemp(m_path.data())) throw std::runtime_error("cannot make a temporary folder");
    }
    ~ScratchFolder() { std::filesystem::remove_all(m_path); }

    const std::string& path() const { return m_path; }

private:
    std::string m_path = std::filesystem::temp_directory_path() / "zozi-drive-XXXXXX";
};
