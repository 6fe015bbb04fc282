#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"

using namespace engine;

namespace {

// A name is held while something listens for it, once however many do, and goes with its last listener: at once, or,
// when that goes while the name is delivered, once the delivery has ended, unless a listener came meanwhile.
TEST(EventNames, ANameGoesWithItsLastListener) {
    const std::size_t before = eventNamesHeld();
    const std::string name(1 << 16, 'n');
    std::optional<Subscription> first, second;
    first.emplace(name, [](const EventData&) {});
    second.emplace(name, [](const EventData&) {});
    EXPECT_EQ(eventNamesHeld(), before + 1);
    EXPECT_EQ(first->name(), name);
    EXPECT_EQ(first->name().data(), second->name().data()) << "one copy of the name";
    first.reset();
    EXPECT_EQ(eventNamesHeld(), before + 1);
    second.reset();
    EXPECT_EQ(eventNamesHeld(), before);

    // The last listener ends itself while it hears the name.
    first.emplace(name, [&](const EventData&) {
        first.reset();
        EXPECT_EQ(eventNamesHeld(), before + 1) << "held while it is delivered";
    });
    dispatchEvent(Event<>{name});
    EXPECT_EQ(eventNamesHeld(), before);

    // The last ends itself and another comes during the delivery: the name stays, and the newcomer hears the next.
    int heard = 0;
    first.emplace(name, [&](const EventData&) {
        first.reset();
        if (!second) second.emplace(name, [&](const EventData&) { ++heard; });
    });
    dispatchEvent(Event<>{name});
    EXPECT_EQ(eventNamesHeld(), before + 1);
    dispatchEvent(Event<>{name});
    EXPECT_EQ(heard, 1);
    second.reset();
    EXPECT_EQ(eventNamesHeld(), before);
    dispatchEvent(Event<>{name});
    EXPECT_EQ(heard, 1);
}

// Names come and go by the thousand as screens open and close; each that comes back is heard as the first time.
TEST(EventNames, NamesThatComeBackAreHeardAgain) {
    const std::size_t before = eventNamesHeld();
    std::vector<int> heard(2000);
    for (int round = 0; round < 3; ++round) {
        std::vector<Subscription> listening;
        for (int i = 0; i < 2000; ++i)
            listening.emplace_back("NTF_TEST_NAME_" + std::to_string(i), [&heard, i](const EventData&) { ++heard[i]; });
        for (int i = 0; i < 2000; i += 7) dispatchEvent(Event<>{"NTF_TEST_NAME_" + std::to_string(i)});
    }
    EXPECT_EQ(eventNamesHeld(), before);
    for (int i = 0; i < 2000; ++i) EXPECT_EQ(heard[i], i % 7 == 0 ? 3 : 0) << i;
}

}  // namespace
