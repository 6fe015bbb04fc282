/*
 * Exercises the engine's core and services through their public calls and checks the counts, texts
 * and files that result. Time moves only when a test calls stepFrame or stepFor, so Ticker's count
 * can be read after an exact amount of it. Faults, search folders and singletons are shared by the
 * whole process: two tests count the faults they provoke through Faults::take, and the file test
 * puts the folders back. The store tests act out a restart with destroySingletons, after which the
 * next getInstance has to bring back what was kept.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "Engine/Core/Event.h"
#include "Engine/Core/Faults.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Frame.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/TimeTick.h"
#include "Engine/Core/Value.h"
#include "Engine/Services/Files.h"
#include "Engine/Services/KeyValueStore.h"

using namespace engine;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

struct Ticker : Ref, TimeTick {
    void count() { ++calls; }
    // Arms itself again from within its own callback after the first and second call; the third
    // finds 3 < 3 false and stops.
    void countAndRearm(float) {
        if (++calls < 3) tickOnce(&Ticker::countAndRearm, 0);
    }
    int calls = 0;
};

TEST(Ref, LivesUntilTheFrameEndsButItsCallbacksEndWithItsLastOwner) {
    const auto before = Ref::liveCount();
    auto ticker = make<Ticker>();
    // Holds no reference, so the read through it after the reset relies on the object being kept
    // until the frame ends.
    Ticker* borrowed = ticker;
    const std::function<void()> callback = ticker->guarded(&Ticker::count);
    callback();
    ticker.reset();
    // The object still exists here, but its last owner is gone, so this call must leave the count
    // at 1.
    callback();
    EXPECT_EQ(borrowed->calls, 1);
    stepFrame();
    callback();
    EXPECT_EQ(Ref::liveCount(), before);
}

TEST(Event, ListenersMayComeAndGoDuringADelivery) {
    constexpr Event<int> kEvent{"NTF_TEST"};
    std::vector<std::string> heard;
    // Optional, so that the first listener can end one subscription and begin another in the
    // middle of a delivery.
    std::optional<Subscription> removed, added;
    const Subscription first(kEvent.name, handlerOf(kEvent, [&](int value) {
                                 heard.push_back("first" + std::to_string(value));
                                 removed.reset();
                                 if (!added)
                                     added.emplace(kEvent.name, [&](const EventData&) { heard.push_back("added"); });
                             }));
    // Subscribed after the first listener, which ends it during delivery 1 before its turn comes.
    // The listener added in that delivery is first heard in delivery 2.
    removed.emplace(kEvent.name, [&](const EventData&) { heard.push_back("removed"); });

    dispatchEvent(kEvent, 1);
    dispatchEvent(kEvent, 2);
    EXPECT_THAT(heard, ElementsAre("first1", "first2", "added"));

    added.reset();
    // The same name with a text payload must not reach the handler that takes an int; it leaves
    // one fault instead, and heard stays at three.
    dispatchEvent(Event<std::string>{kEvent.name}, "another payload");
    EXPECT_THAT(heard, SizeIs(3));
    EXPECT_THAT(Faults::take(), SizeIs(1));
}

TEST(TimeTick, RearmingKeepsTheElapsedTime) {
    const auto ticker = make<Ticker>();
    ticker->tick(&Ticker::count, 10);
    stepFor(0.4f);
    // The 0.4 seconds already waited still count, so 0.1 more reaches the new interval of 0.5. The
    // step of 10 seconds then owes 20 calls at once, which makes 21.
    ticker->tick(&Ticker::count, 0.5f);
    stepFor(0.1f);
    EXPECT_EQ(ticker->calls, 1);
    stepFor(10);
    EXPECT_EQ(ticker->calls, 21);
    ticker->unTick(&Ticker::count);
    stepFor(1);
    EXPECT_EQ(ticker->calls, 21);
}

TEST(TimeTick, NoDelayMeansTheNextFrame) {
    const auto ticker = make<Ticker>();
    ticker->tickOnce(&Ticker::countAndRearm, 0);
    // One value for each frame: arming with no delay inside a callback waits for the frame after,
    // and the fourth frame has nothing armed.
    for (const int expected : {1, 2, 3, 3}) {
        stepFrame();
        EXPECT_EQ(ticker->calls, expected);
    }
}

TEST(Format, KeepsWideNumbersWholeAndSurvivesABadPattern) {
    enum class Suit { Dots = 2 };
    EXPECT_EQ(format("%d %llu %03d %s %.1f%% %d", 1ll << 40, ~0ull, Suit::Dots, "豆"s, 0.25f + 1, -7),
              "1099511627776 18446744073709551615 002 豆 1.2% -7");
    // A pattern that lacks its argument comes back unchanged and leaves a fault.
    EXPECT_EQ(format("%d"), "%d");
    EXPECT_THAT(Faults::take(), SizeIs(1));
}

TEST(Value, TextsAndNumbersReadAsEachOther) {
    EXPECT_EQ(Value("200000").asInt(), 200000);
    EXPECT_EQ(Value("-5000000000").asInt64(), -5000000000);
    EXPECT_EQ(Value("beans").asInt(), 0);
    EXPECT_EQ(Value(~0ull).asString(), "18446744073709551615");
    EXPECT_EQ(Value("a\0b"s).asString(), "a\0b"s);
}

// The picture workers find files while the game's thread changes the folders searched, as an attached game does as it
// starts and ends: each search goes through the folders of before or of after.
TEST(Files, AreFoundOnAnotherThreadWhileTheFoldersChange) {
    const auto searched = Files::getSearchPaths();
    const std::string first = Files::dataPath("first-of-the-folders-searched"),
                      second = Files::dataPath("second-of-the-folders-searched");
    // Both files exist before the search begins, so whichever folders are in force hold a match.
    ASSERT_TRUE(Files::write(first + "/probe/found.txt", "first"));
    ASSERT_TRUE(Files::write(second + "/probe/found.txt", "second"));
    Files::setSearchPaths({first});
    std::atomic<bool> isDone = false;
    std::atomic<int> searches = 0, misses = 0;
    std::jthread finder([&] {
        while (!isDone) {
            const auto path = Files::find("probe/found.txt");
            if (!path || !(path->starts_with(first) || path->starts_with(second))) ++misses;
            ++searches;
        }
    });
    // Goes on past 20000 changes until 1000 searches are done, as the other thread may be slow to
    // start.
    for (int change = 0; change < 20000 || searches < 1000; ++change) {
        const std::string& leading = change % 2 ? first : second;
        Files::setSearchPaths({leading + "/none-here", leading + "/nor-here", leading});
    }
    isDone = true;
    // The flag must be set first, or this would wait for ever; once joined, no search can meet the
    // folders being put back.
    finder.join();
    EXPECT_EQ(misses, 0);
    Files::setSearchPaths(searched);
}

TEST(KeyValueStore, KeepsBytesAcrossARestartAndSetsADamagedFileAside) {
    KeyValueStore::getInstance()->set("key", "a\0b"s);
    KeyValueStore::getInstance()->set("empty", "");
    destroySingletons();
    EXPECT_EQ(KeyValueStore::getInstance()->get("key"), "a\0b"s);
    // A stored empty text is a value, so the default is not given.
    EXPECT_EQ(KeyValueStore::getInstance()->get("empty", "absent"), "");

    destroySingletons();
    // Written while no store is open; the next one finds 5000 bytes that it cannot read and starts
    // empty, holding only "new".
    Files::write(Files::dataPath(KeyValueStore::kFileName), std::string(5000, 'x'));
    KeyValueStore::getInstance()->set("new", "start");
    destroySingletons();
    EXPECT_THAT(KeyValueStore::getInstance()->entries(), SizeIs(1));
    EXPECT_TRUE(Files::exists(Files::dataPath("settings.db.damaged")));
}

// A flush moves what was written into the file itself, leaving the log empty; one with nothing new to move is skipped.
TEST(KeyValueStore, FlushesEveryKindOfChangeOutOfItsLog) {
    auto& store = *KeyValueStore::getInstance();
    // file_size throws if the log does not exist, so this is called only after a change was
    // written.
    const auto logged = [] { return std::filesystem::file_size(Files::dataPath(KeyValueStore::kFileName) + "-wal"); };
    // The order matters: the second and third changes need the key that the first one made.
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"a new key", [&] { store.set("key", "one"); }},
        {"a new value", [&] { store.set("key", "two"); }},
        {"an erased key", [&] { store.erase("key"); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        EXPECT_GT(logged(), 0u) << what;
        store.flush();
        EXPECT_EQ(logged(), 0u) << what;
    }
    store.set("same", "value");
    store.flush();
    store.set("same", "value");
    store.erase("absent");
    EXPECT_EQ(logged(), 0u) << "an unchanged value is not written";
    store.flush();
    EXPECT_EQ(store.get("same"), "value");
}

}  // namespace
