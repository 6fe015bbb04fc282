#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <utility>

#include "Tools/Sandbox/Json.h"
#include "Tools/Sandbox/Player.h"

namespace sandbox {

// A private table between its creation on the web server and its end on the game server.
struct PrivateTable {
    int number = 0;  // the six digits that players type; also its table id
    uint64_t owner = 0;
    std::string ownerNick;
    Json room;            // the "roominfo" of the web replies: "roomid", "base_point", "totalgames", "cost"...
    std::string options;  // the chosen rules, as the client encoded them
};

// Held by the one sandbox that keeps its players in a data folder, for as long as it lives: a second one over the same
// folder would overwrite what the first one saves.
class FolderLock {
public:
    FolderLock() = default;
    // Throws std::runtime_error when another sandbox holds it, saying where that one serves.
    explicit FolderLock(const std::string& folder);
    FolderLock(FolderLock&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1)) {}
    FolderLock& operator=(FolderLock&& other) noexcept {
        std::swap(m_descriptor, other.m_descriptor);
        return *this;
    }
    ~FolderLock();

    // Puts these lines in the lock's file, for whoever finds the folder taken.
    void tell(const std::string& lines) const;

    static constexpr auto kFileName = "sandbox.lock";

private:
    int m_descriptor = -1;
};

// Everything the web server and the game server share. Reach it through a `LockedWorld`.
class World {
public:
    // With a data folder the players are loaded from it and saved to it; without one they live in memory.
    World(std::string dataFolder, unsigned seed);

    // What every new account starts as: a fresh one, unless a test seats seasoned players.
    Player newcomer;
    // Off: no new-player gift, seven-day gift, sign-in, lobby notice or activity opens by itself after a login.
    bool startUpPopUps = true;
    // The online variables, name to text.
    Json onlineVariables;
    // Where a login sends the client for its socket session.
    int gamePort = 0;
    std::map<int, PrivateTable> privateTables;

    Player& addPlayer();
    // Throws std::out_of_range for an unknown id.
    Player& player(uint64_t id);
    // The player of the latest login; throws std::out_of_range before the first.
    Player& me() { return player(m_latestLogin); }
    Player* findPlayer(uint64_t id);
    // The first player whose `field` holds this text; an empty text matches nobody.
    Player* findPlayer(std::string Player::*field, const std::string& text);
    // Gives the player a new session key, which ends any earlier session.
    void logIn(Player& player);
    bool isSessionValid(uint64_t id, const std::string& session);

    // Seconds since 1970 on the servers' clock, which a test can move.
    int64_t now() const;
    void setNow(int64_t secondsSince1970);
    void skipTime(int64_t seconds) { m_timeOffset += seconds; }
    // A number from `low` to `high`, both included.
    int random(int low, int high);

    // Where the servers can be reached, for a second sandbox that finds the data folder taken.
    void tellWhereItServes(const std::string& lines) const { m_folderLock.tell(lines); }

    // For a server that guards its own state with the same lock.
    std::recursive_mutex& mutex() { return m_mutex; }

private:
    friend class LockedWorld;

    void load();
    void save();
    void startNewDay();

    std::recursive_mutex m_mutex;
    std::string m_dataFolder;
    FolderLock m_folderLock;
    std::string m_saved;
    std::map<uint64_t, Player> m_players;
    uint64_t m_latestLogin = 0;
    int64_t m_timeOffset = 0;
    std::mt19937 m_random;
};

// Holds the world's lock for as long as it lives, and saves what changed when it goes:
// `sandbox.world()->me().money = 100;`. Keep no reference into the world beyond it.
class LockedWorld {
public:
    explicit LockedWorld(World& world);
    ~LockedWorld();

    World* operator->() const { return &m_world; }
    World& operator*() const { return m_world; }

private:
    World& m_world;
    std::lock_guard<std::recursive_mutex> m_lock;
};

// The content of Replies/<name>.json. Throws std::runtime_error when it is missing or malformed.
Json replyFile(const std::string& name);

}  // namespace sandbox
