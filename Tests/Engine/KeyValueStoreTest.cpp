#include <gmock/gmock.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>

#include "Engine/Core/MainQueue.h"
#include "Engine/Core/Singleton.h"
#include "Engine/Services/Files.h"
#include "Engine/Services/KeyValueStore.h"

using namespace engine;

namespace {

std::uintmax_t logged() {
    const auto log = Files::dataPath(KeyValueStore::kFileName) + "-wal";
    return std::filesystem::exists(log) ? std::filesystem::file_size(log) : 0;
}

// The first write into an empty log waits for the disk; a store that opens begins its log itself, so that this wait
// never falls on a change made in play, and it leaves the settings as they were.
TEST(KeyValueStore, BeginsItsLogAsItOpensAndKeepsEverySetting) {
    KeyValueStore::getInstance()->set("key", "value");
    destroySingletons();
    ASSERT_EQ(logged(), 0u) << "a store that closes moves its log into the file";

    auto& store = *KeyValueStore::getInstance();
    store.flush();
    EXPECT_GT(logged(), 0u);
    EXPECT_THAT(store.entries(), testing::ElementsAre(testing::Pair("key", "value")));

    store.set("key", "changed at once");
    destroySingletons();
    EXPECT_EQ(KeyValueStore::getInstance()->get("key"), "changed at once");
}

// What another reader of the file finds stored under the key, as a process that starts after a kill would.
std::string storedElsewhere(const std::string& key) {
    sqlite3* opened = nullptr;
    sqlite3_open(Files::dataPath(KeyValueStore::kFileName).c_str(), &opened);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(opened, sqlite3_close);
    sqlite3_stmt* prepared = nullptr;
    sqlite3_prepare_v2(opened, "SELECT value FROM settings WHERE key = ?", -1, &prepared, nullptr);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> row(prepared, sqlite3_finalize);
    sqlite3_bind_blob(prepared, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(prepared) != SQLITE_ROW) return "(none)";
    return {static_cast<const char*>(sqlite3_column_blob(prepared, 0)),
            static_cast<std::size_t>(sqlite3_column_bytes(prepared, 0))};
}

// A batch's changes are read at once, but stored only after the outermost batch has ended, and then all of them; a
// change after the batch is stored after them.
TEST(KeyValueStore, StoresTheChangesOfABatchTogetherAfterItEnds) {
    auto& store = *KeyValueStore::getInstance();
    store.set("count", "1");
    store.set("gone", "soon");
    {
        const KeyValueStore::Batch outer;
        store.set("count", "2");
        {
            const KeyValueStore::Batch inner;
            store.set("record", "won");
        }
        store.erase("gone");
        store.set("order", "in the batch");
        EXPECT_EQ(store.get("count"), "2");
        EXPECT_EQ(store.get("record"), "won");
        EXPECT_FALSE(store.contains("gone"));
        EXPECT_EQ(storedElsewhere("count"), "1");
        EXPECT_EQ(storedElsewhere("record"), "(none)");
        EXPECT_EQ(storedElsewhere("gone"), "soon");
    }
    BackgroundWork::waitUntilIdle(std::chrono::seconds(10));
    EXPECT_EQ(storedElsewhere("count"), "2");
    EXPECT_EQ(storedElsewhere("record"), "won");
    EXPECT_EQ(storedElsewhere("gone"), "(none)");

    {
        const KeyValueStore::Batch another;
        store.set("order", "batched");
    }
    store.set("order", "after the batch");
    EXPECT_EQ(storedElsewhere("order"), "after the batch");

    {
        const KeyValueStore::Batch last;
        store.set("count", "3");
    }
    destroySingletons();
    EXPECT_EQ(KeyValueStore::getInstance()->get("count"), "3") << "a store that closes waits for its batch";
}

}  // namespace
