/*
 * Holds the players and the clock of the sandbox and keeps the players in a JSON file. With a data
 * folder, load() locks it before reading, so two sandboxes cannot write the same accounts; with an
 * empty folder name nothing is read or written. Requests reach the world through LockedWorld,
 * which takes the mutex, starts a new day if needed, and saves at the end. The file is written
 * only when its text has changed.
 */
#include "Tools/Sandbox/World.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "BuildPaths.h"
#include "Tools/Sandbox/Text.h"

namespace sandbox {

namespace {

constexpr uint64_t kFirstUserId = 100001;
constexpr auto kPlayersFile = "/players.json";

Json parseFile(const std::string& path, const std::string& content) {
    try {
        return Json::parse(content);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(path + ": " + error.what());
    }
}

}  // namespace

FolderLock::FolderLock(const std::string& folder) {
    const std::string path = folder + "/" + kFileName;
    // Closed on exec, so that a child program cannot inherit the descriptor and keep the lock
    // alive.
    m_descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (m_descriptor < 0) throw std::runtime_error("cannot open " + path + ": " + std::strerror(errno));
    if (flock(m_descriptor, LOCK_EX | LOCK_NB) == 0) return;
    // Kept aside because close() may change errno. The descriptor is closed by hand, as no
    // destructor runs when a constructor throws.
    const int error = errno;
    close(std::exchange(m_descriptor, -1));
    if (error != EWOULDBLOCK) throw std::runtime_error("cannot lock " + path + ": " + std::strerror(error));

    std::string where;
    const std::string told = readFile(path).value_or("");
    if (const auto at = told.find("web "); at != std::string::npos && (at == 0 || told[at - 1] == '\n'))
        where = ", with its web server on " + told.substr(at + 4, told.find('\n', at) - at - 4);
    throw std::runtime_error("another sandbox keeps its accounts in " + folder + where +
                             ": play against that one, or stop it first");
}

FolderLock::~FolderLock() {
    if (m_descriptor >= 0) close(m_descriptor);
}

void FolderLock::tell(const std::string& lines) const {
    if (m_descriptor < 0) return;
    // Replaces the whole content: the file is emptied and written from offset 0. The lock is tied
    // to the descriptor, not to the content, and stays in place.
    if (ftruncate(m_descriptor, 0) != 0 || pwrite(m_descriptor, lines.data(), lines.size(), 0) < 0)
        std::fprintf(stderr, "sandbox: cannot write %s in %s\n", kFileName, std::strerror(errno));
}

Json replyFile(const std::string& name) {
    const std::string path = std::string(build::kSourceDir) + "/Tools/Sandbox/Replies/" + name + ".json";
    const auto content = readFile(path);
    // During a request this exception ends up as a 500 reply in the web server.
    if (!content) throw std::runtime_error("cannot read " + path);
    return parseFile(path, *content);
}

World::World(std::string dataFolder, unsigned seed)
    : onlineVariables(replyFile("onlinevars")), m_dataFolder(std::move(dataFolder)), m_random(seed) {
    if (!m_dataFolder.empty()) load();
}

Player& World::addPlayer() {
    // One above the highest id in use, starting at 100001.
    const uint64_t id = m_players.empty() ? kFirstUserId : m_players.rbegin()->first + 1;
    Player& added = m_players[id] = newcomer;
    added.id = id;
    added.createdAt = now();
    if (added.nick.empty()) added.nick = "麻友" + std::to_string(id);
    // Without the day, startNewDay() would see a different one and wipe what the newcomer brought
    // along in today.
    added.today["day"] = dayNumberOf(now());
    return added;
}

Player& World::player(uint64_t id) {
    // Throws std::out_of_range for an unknown id, where findPlayer() returns null.
    return m_players.at(id);
}

Player* World::findPlayer(uint64_t id) {
    const auto found = m_players.find(id);
    return found == m_players.end() ? nullptr : &found->second;
}

Player* World::findPlayer(std::string Player::*field, const std::string& text) {
    // Otherwise an empty text would match the first player whose field is not set.
    if (text.empty()) return nullptr;
    for (auto& [id, candidate] : m_players) {
        if (candidate.*field == text) return &candidate;
    }
    return nullptr;
}

void World::logIn(Player& player) {
    std::random_device entropy;
    // Replaces the previous session, which isSessionValid() refuses from then on.
    player.session = "s" + std::to_string(entropy()) + std::to_string(entropy());
    m_latestLogin = player.id;
}

bool World::isSessionValid(uint64_t id, const std::string& session) {
    const Player* holder = findPlayer(&Player::session, session);
    return holder && holder->id == id;
}

int64_t World::now() const {
    return std::time(nullptr) + m_timeOffset;
}

void World::setNow(int64_t secondsSince1970) {
    // Stores a distance, so the clock keeps running: set to 5000 at real time 1000, it shows 5010
    // ten seconds later.
    m_timeOffset = secondsSince1970 - std::time(nullptr);
}

int World::random(int low, int high) {
    // Both ends are included, and low must not exceed high.
    return std::uniform_int_distribution(low, high)(m_random);
}

void World::load() {
    std::filesystem::create_directories(m_dataFolder);
    m_folderLock = FolderLock(m_dataFolder);
    const std::string path = m_dataFolder + kPlayersFile;
    // A missing file counts as an empty list. A damaged one throws in the next step, before save()
    // could overwrite it.
    m_saved = readFile(path).value_or("[]");
    const Json stored = parseFile(path, m_saved);
    for (const Json& entry : stored.items()) m_players[entry["id"].number()] = Player::fromJson(entry);
}

void World::save() {
    if (m_dataFolder.empty()) return;
    Json stored = Json::array();
    for (const auto& [id, entry] : m_players) stored.push(entry.toJson());
    std::string text = stored.dump();
    if (text == m_saved) return;

    const std::string path = m_dataFolder + kPlayersFile;
    const std::string draft = path + ".new";
    // Written beside the real file and then renamed over it, so a failed write leaves the old
    // accounts intact. m_saved changes only on success, which makes the next save try again.
    const bool written = (std::ofstream(draft) << text << std::flush).good();
    if (written && std::rename(draft.c_str(), path.c_str()) == 0) {
        m_saved = std::move(text);
    } else {
        std::fprintf(stderr, "sandbox: cannot write %s\n", path.c_str());
    }
}

void World::startNewDay() {
    const int64_t day = dayNumberOf(now());
    for (auto& [id, entry] : m_players) {
        // Replaces the whole entry, dropping the day's counts and claims. A clock set back to
        // another day has the same effect.
        if (entry.today["day"].number() != day) entry.today = {{"day", day}};
    }
}

LockedWorld::LockedWorld(World& world) : m_world(world), m_lock(world.m_mutex) {
    // The lock is already held here, as members are initialised before the body runs.
    m_world.startNewDay();
}

LockedWorld::~LockedWorld() {
    // Runs before the lock member is destroyed, so the players cannot change while they are being
    // saved.
    m_world.save();
}

}  // namespace sandbox
