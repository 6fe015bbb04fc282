#include <gmock/gmock.h>

#include <filesystem>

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

}  // namespace
