#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Core/MainQueue.h"
#include "Engine/Core/Singleton.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The stored settings, in the data folder. A change is safe from a killed process once set() or erase() has returned,
// or, in a batch, once its write is done; and from a power cut once it has been flushed or the store has closed. A
// damaged file is set aside and the store starts empty.
class KeyValueStore : public Singleton<KeyValueStore> {
public:
    static constexpr auto kFileName = "settings.db";

    // The changes made while batches live are written together as the last one ends, in one transaction on a thread
    // of its own, so that the disk's time falls on no frame: a process killed before that write is done keeps none of
    // them. What they change is read at once, and a later change, flush or close waits for the write.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };

    KeyValueStore();

    std::string get(const std::string& key, const std::string& fallback = "") const;
    bool contains(const std::string& key) const { return m_entries.contains(key); }
    const std::map<std::string, std::string>& entries() const { return m_entries; }

    void set(const std::string& key, const std::string& value);
    void erase(const std::string& key);
    // Also makes the changes so far safe from a power cut. Without a change since the last, there is nothing to do.
    void flush();

private:
    int open(const std::string& path);
    void startLog();
    // On the store's own thread: begins the log, then writes the batches handed to it until the store closes.
    void writeInBackground(std::stop_token closing);
    sqlite3_stmt* statement(const char* text);
    void waitForLog();
    // An erasure has no value.
    struct Change {
        const char* statement;
        std::string key;
        std::optional<std::string> value;
    };

    void change(Change change);
    void write(const Change& change);
    bool run(const char* statement);
    void endBatch();
    void waitForBatch();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_database;
    // By their text; they go before the database closes.
    std::map<std::string_view, std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>> m_statements;
    std::map<std::string, std::string> m_entries;
    bool m_hasUnflushedChanges = false;
    int m_batches = 0;
    std::vector<Change> m_batched;
    // Shared with the store's thread.
    std::mutex m_mutex;
    std::condition_variable_any m_changed;
    bool m_isLogBegun = false;
    std::vector<Change> m_toWrite;
    bool m_isWriting = false;
    std::unique_ptr<BackgroundWork> m_writing;
    // Last, so that it ends before the database closes.
    std::jthread m_thread;
};

}  // namespace engine
