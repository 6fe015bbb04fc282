#include "Engine/Services/KeyValueStore.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cstdio>
#include <utility>

#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Engine/Services/Files.h"

namespace engine {
namespace {

// Erased values are overwritten, since an old file may hold a password that is being moved out of it.
constexpr auto kSetUp =
    "PRAGMA busy_timeout = 2000; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA secure_delete = ON;"
    "CREATE TABLE IF NOT EXISTS settings (key BLOB PRIMARY KEY, value BLOB NOT NULL)";

constexpr auto kSet = "INSERT OR REPLACE INTO settings VALUES (?, ?)";
constexpr auto kErase = "DELETE FROM settings WHERE key = ?";
constexpr auto kBegin = "BEGIN IMMEDIATE";
constexpr auto kCommit = "COMMIT";

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

Statement prepare(sqlite3* database, const char* text) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, text, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

std::string column(const Statement& row, int index) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row.get(), index));
    return bytes ? std::string(bytes, sqlite3_column_bytes(row.get(), index)) : "";
}

}  // namespace

KeyValueStore::KeyValueStore() : m_database(nullptr, sqlite3_close) {
    Files::makeFolders(Files::dataPath());
    const auto path = Files::dataPath(kFileName);
    int status = open(path);
    if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB) {
        log("KeyValueStore::open >>> %s is damaged and is set aside as %s.damaged", path, path);
        m_database.reset();
        std::rename(path.c_str(), (path + ".damaged").c_str());
        status = open(path);
    }
    if (status == SQLITE_OK) {
        m_thread = std::jthread([this](std::stop_token closing) { writeInBackground(closing); });
    } else {
        m_isLogBegun = true;
        log("KeyValueStore::open >>> settings will not be kept: %s", sqlite3_errstr(status));
    }
}

int KeyValueStore::open(const std::string& path) {
    sqlite3* database = nullptr;
    int status = sqlite3_open(path.c_str(), &database);
    m_database.reset(database);
    m_entries.clear();
    chmod(path.c_str(), S_IRUSR | S_IWUSR);
    if (status == SQLITE_OK) status = sqlite3_exec(database, kSetUp, nullptr, nullptr, nullptr);
    if (status != SQLITE_OK) return status;

    const auto rows = prepare(database, "SELECT key, value FROM settings");
    while ((status = sqlite3_step(rows.get())) == SQLITE_ROW) m_entries[column(rows, 0)] = column(rows, 1);
    return status == SQLITE_DONE ? SQLITE_OK : status;
}

// The first write into a new log waits for the disk to keep the log's header, and the first change compiles its
// statement; both would fall in the middle of a frame, such as at a hand's end. So the changes are compiled and the log
// is begun at the start, apart from the game, with a write that leaves every setting as it was. A change waits for
// this, which it only does in the first moments after the start.
void KeyValueStore::startLog() {
    for (const char* text : {kSet, kErase, kBegin, kCommit}) statement(text);
    const auto version = prepare(m_database.get(), "PRAGMA user_version");
    if (sqlite3_step(version.get()) != SQLITE_ROW) return;
    const auto rewrite = engine::format("PRAGMA user_version = %d", sqlite3_column_int(version.get(), 0));
    sqlite3_exec(m_database.get(), rewrite.c_str(), nullptr, nullptr, nullptr);
}

// Compiled once: values are set while a frame is being made.
sqlite3_stmt* KeyValueStore::statement(const char* text) {
    auto& prepared = m_statements.try_emplace(text, nullptr, sqlite3_finalize).first->second;
    if (!prepared) prepared = prepare(m_database.get(), text);
    return prepared.get();
}

void KeyValueStore::writeInBackground(std::stop_token closing) {
    startLog();
    std::unique_lock lock(m_mutex);
    m_isLogBegun = true;
    m_changed.notify_all();
    // A batch handed over as the store closes is still written.
    while (m_changed.wait(lock, closing, [this] { return !m_toWrite.empty(); })) {
        const auto changes = std::exchange(m_toWrite, {});
        m_isWriting = true;
        lock.unlock();
        if (!run(kBegin)) log("KeyValueStore::write >>> %s", sqlite3_errmsg(m_database.get()));
        for (const Change& change : changes) write(change);
        if (!run(kCommit))
            log("KeyValueStore::write >>> settings were not saved: %s", sqlite3_errmsg(m_database.get()));
        lock.lock();
        m_isWriting = false;
        m_writing.reset();
        m_changed.notify_all();
    }
}

void KeyValueStore::waitForLog() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_isLogBegun; });
}

std::string KeyValueStore::get(const std::string& key, const std::string& fallback) const {
    const auto found = m_entries.find(key);
    return found == m_entries.end() ? fallback : found->second;
}

void KeyValueStore::set(const std::string& key, const std::string& value) {
    if (contains(key) && get(key) == value) return;
    m_entries[key] = value;
    change({kSet, key, value});
}

void KeyValueStore::erase(const std::string& key) {
    if (m_entries.erase(key) > 0) change({kErase, key, {}});
}

void KeyValueStore::flush() {
    waitForLog();
    waitForBatch();
    if (!std::exchange(m_hasUnflushedChanges, false)) return;
    sqlite3_wal_checkpoint_v2(m_database.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

KeyValueStore::Batch::Batch() {
    ++getInstance()->m_batches;
}

KeyValueStore::Batch::~Batch() {
    getInstance()->endBatch();
}

// The write is marked as work in the background before it is handed over, so that a stepped run waits for it between
// frames.
void KeyValueStore::endBatch() {
    if (--m_batches > 0 || m_batched.empty()) return;
    if (!m_database) return m_batched.clear();
    waitForBatch();
    const std::lock_guard lock(m_mutex);
    m_toWrite = std::exchange(m_batched, {});
    m_writing = std::make_unique<BackgroundWork>();
    m_changed.notify_all();
}

void KeyValueStore::waitForBatch() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_toWrite.empty() && !m_isWriting; });
}

bool KeyValueStore::run(const char* text) {
    sqlite3_stmt* statement = this->statement(text);
    if (!statement) return false;
    const bool isDone = sqlite3_step(statement) == SQLITE_DONE;
    sqlite3_reset(statement);
    return isDone;
}

void KeyValueStore::change(Change change) {
    waitForLog();
    m_hasUnflushedChanges = true;
    if (m_batches > 0) return m_batched.push_back(std::move(change));
    waitForBatch();
    write(change);
}

void KeyValueStore::write(const Change& change) {
    sqlite3_stmt* statement = this->statement(change.statement);
    sqlite3_bind_blob64(statement, 1, change.key.data(), change.key.size(), nullptr);
    if (change.value) sqlite3_bind_blob64(statement, 2, change.value->data(), change.value->size(), nullptr);
    if (sqlite3_step(statement) != SQLITE_DONE) {
        log("KeyValueStore::change >>> a setting was not saved: %s", sqlite3_errmsg(m_database.get()));
    }
    if (!statement) return;
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

}  // namespace engine
