#pragma once

#include <optional>
#include <string>

// Keeps secrets out of the settings. Each entry is a file encrypted with AES-256-GCM under a random key of this
// installation and bound to its name; the folder and its files are the owner's alone. It guards against a leaked
// settings file and against other users of the machine, not against programs that run as the player.
class ProtectedStore {
public:
    // Removes the drafts that a write stopped halfway left behind.
    explicit ProtectedStore(std::string folder);

    // Empty when there is no such entry, or when it or the key was damaged.
    std::string get(const std::string& name) const;

    // False, and logged, when the entry could not be written.
    bool set(const std::string& name, const std::string& secret);

    void erase(const std::string& name);

private:
    void removeDrafts();
    std::string entryPath(const std::string& name) const;
    std::string keyPath() const;
    std::optional<std::string> readKey() const;
    std::optional<std::string> createKey();

    std::string m_folder;
};
