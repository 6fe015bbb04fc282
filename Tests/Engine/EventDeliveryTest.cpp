/*
 * Checks what the event bus does when listeners come, end or throw around a delivery. Each test
 * subscribes handlers under a name of its own, dispatches, and compares what was heard. A shared
 * flag captured by a handler shows when that handler's closure is destroyed, which ending its
 * subscription may delay.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// Sets the flag once every handler that holds it is freed.
std::shared_ptr<int> freedFlag(bool& freed) {
    return {new int(0), [&freed](int* held) {
                delete held;
                freed = true;
            }};
}

TEST(Event, AListenerEndedDuringADeliveryIsFreedOnlyOnceTheDeliveryEnds) {
    constexpr Event<> kEvent{"NTF_TEST_ENDS_ITSELF"};
    std::vector<std::string> heard;
    // Declared before the subscriptions so that it outlives them: the deleter writes to it when
    // the last closure goes.
    bool isFreed = false;
    std::optional<Subscription> itself, nested, later;
    itself.emplace(kEvent.name, [&, flag = freedFlag(isFreed)](const EventData&) {
        itself.reset();
        // A delivery within this one ends before the handler does.
        if (!nested) {
            nested.emplace(kEvent.name, [&](const EventData&) { heard.push_back("nested"); });
            dispatchEvent(kEvent);
        }
        // Reads captures after the subscription has ended, so the closure must still exist here.
        heard.push_back(isFreed ? "freed while running" : "itself");
    });
    later.emplace(kEvent.name, [&](const EventData&) { heard.push_back("later"); });

    dispatchEvent(kEvent);
    EXPECT_TRUE(isFreed);
    dispatchEvent(kEvent);
    // The inner delivery gives "later", "nested"; the outer one then resumes with "itself",
    // "later", passing over "nested", which came during it. The second dispatch gives the last
    // two.
    EXPECT_THAT(heard, ElementsAre("later", "nested", "itself", "later", "later", "nested"));
}

TEST(Event, AHandlerThatThrowsLeavesTheBusAsItWas) {
    constexpr Event<> kEvent{"NTF_TEST_THROWS"};
    int heard = 0;
    const Subscription thrower(kEvent.name, [](const EventData&) { throw std::runtime_error("refused"); });
    EXPECT_THROW(dispatchEvent(kEvent), std::runtime_error);

    bool isFreed = false;
    std::optional<Subscription> ended;
    ended.emplace(kEvent.name, [&heard, flag = freedFlag(isFreed)](const EventData&) { ++heard; });
    // Freed at once only if the throw above also ended its delivery; otherwise the bus would still
    // be holding the closure back.
    ended.reset();
    EXPECT_TRUE(isFreed);
    EXPECT_THROW(dispatchEvent(kEvent), std::runtime_error);
    EXPECT_EQ(heard, 0);
}

// A table adds and drops hundreds of listeners at a time; the records of those that went serve the next ones.
TEST(Event, ListenersHeldByAHandlerGoWithItAndTheirPlacesServeAgain) {
    constexpr Event<> kOwner{"NTF_TEST_OWNER"};
    constexpr Event<int> kCount{"NTF_TEST_COUNT"};
    constexpr int kMany = 700;
    std::vector<int> heard(2 * kMany);
    const auto listenAll = [&](int first) {
        auto all = std::make_shared<std::vector<Subscription>>();
        for (int i = first; i < first + kMany; ++i)
            all->emplace_back(kCount.name, handlerOf(kCount, [&heard, i](int) { ++heard[i]; }));
        return all;
    };
    bool isFreed = false;
    std::optional<Subscription> owner;
    owner.emplace(kOwner.name, [all = listenAll(0), flag = freedFlag(isFreed)](const EventData&) {});
    dispatchEvent(kCount, 1);
    // Freeing this one closure ends 700 other subscriptions while its own is being removed.
    owner.reset();
    EXPECT_TRUE(isFreed);

    const auto next = listenAll(kMany);
    dispatchEvent(kCount, 2);
    // Slots 0 to 699 hear only the 1, slots 700 to 1399 only the 2; a missed or doubled call
    // leaves fewer than 1400 ones.
    EXPECT_EQ(std::ranges::count(heard, 1), 2 * kMany) << "each heard only what was sent while it listened, once";
}

}  // namespace
