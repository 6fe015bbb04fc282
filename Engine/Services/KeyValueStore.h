#pragma once

#include <map>
#include <memory>
#include <string>
#include <thread>

#include "Engine/Core/Singleton.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The stored settings, in the data folder. A change is safe from a killed process once set() or erase() has returned,
// or, in a batch, once the batch has ended; and from a power cut once it has been flushed or the store has closed. A
// damaged file is set aside and the store starts empty.
class KeyValueStore : public Singleton<KeyValueStore> {
public:
    static constexpr auto kFileName = "settings.db";

    // The changes made while batches live are written together as the last one ends, at the cost of one: a process
    // killed before then keeps none of them. What they change is read at once.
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
    sqlite3_stmt* statement(const char* text);
    void waitForLog();
    void change(const char* statement, std::initializer_list<std::string_view> values);
    bool run(const char* statement);
    void endBatch();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_database;
    // By their text; they go before the database closes.
    std::map<std::string_view, std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>> m_statements;
    std::map<std::string, std::string> m_entries;
    bool m_hasUnflushedChanges = false;
    int m_batches = 0;
    bool m_isWritingBatch = false;
    // Last, so that it ends before the database closes.
    std::jthread m_logStarter;
};

}  // namespace engine
