/*
 * Checks when FrameWait says that a frame should ask for events, and how it sleeps until a frame
 * is due. A pipe stands in for the display's connection: FrameWait gets the reading end, and a
 * test writes a byte to make the display speak. The tests go through frames as sleepUntil,
 * shouldAsk, then asked with whether events came, since each answer depends on the calls before
 * it.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include <thread>

#include "Engine/Window/FrameWait.h"

using namespace engine;

namespace {

// A connection that the test speaks on through the other end of a pipe.
class SpokenConnection {
public:
    SpokenConnection() { EXPECT_EQ(pipe(m_ends), 0); }
    ~SpokenConnection() {
        close(m_ends[0]);
        close(m_ends[1]);
    }

    int listened() const { return m_ends[0]; }
    void speak() { ASSERT_EQ(write(m_ends[1], "e", 1), 1); }
    // Takes one spoken byte out, so that the pipe is quiet again; without a byte to read it would
    // block.
    void hear() {
        char heard;
        ASSERT_EQ(read(m_ends[0], &heard, 1), 1);
    }

private:
    // If pipe fails, closing -1 does no harm to another descriptor.
    int m_ends[2] = {-1, -1};
};

// Steps `frames` frames without waiting and gives how many of them asked for events.
int framesThatAsk(FrameWait& wait, int frames) {
    int asking = 0;
    for (int frame = 0; frame < frames; ++frame) {
        wait.sleepUntil(FrameWait::Clock::now());
        if (wait.shouldAsk()) {
            ++asking;
            wait.asked(false);
        }
    }
    return asking;
}

TEST(FrameWait, WithoutAConnectionEveryFrameAsks) {
    FrameWait wait(nullptr);
    wait.asked(false);
    EXPECT_EQ(framesThatAsk(wait, 40), 40);
}

TEST(FrameWait, AStillConnectionIsAskedOnlyAtTheLongestInterval) {
    SpokenConnection connection;
    FrameWait wait(connection.listened(), [] { return false; });
    EXPECT_TRUE(wait.shouldAsk()) << "the first frame asks";
    wait.asked(false);
    EXPECT_EQ(framesThatAsk(wait, FrameWait::kFramesBetweenAsks * 4), 4);
}

TEST(FrameWait, AsksAfterTheDisplaySpokeAfterEventsAndWhileEventsAreQueued) {
    SpokenConnection connection;
    bool isQueued = false;
    FrameWait wait(connection.listened(), [&] { return isQueued; });
    wait.asked(false);

    connection.speak();
    wait.sleepUntil(FrameWait::Clock::now() + std::chrono::milliseconds(5));
    EXPECT_TRUE(wait.shouldAsk()) << "the display spoke during the sleep";
    // With the pipe emptied, the next yes must come from asked(true).
    connection.hear();
    wait.asked(true);
    wait.sleepUntil(FrameWait::Clock::now());
    EXPECT_TRUE(wait.shouldAsk()) << "handling events may have read the connection";
    wait.asked(false);
    EXPECT_FALSE(wait.shouldAsk());

    // The lambda holds a reference, so the wait sees this change without another sleep.
    isQueued = true;
    EXPECT_TRUE(wait.shouldAsk()) << "events were read along with a reply";
}

TEST(FrameWait, ASpeakingDisplayDoesNotShortenTheFrame) {
    SpokenConnection connection;
    FrameWait wait(connection.listened(), [] { return false; });
    wait.asked(false);
    // The byte stays unread, so the connection is readable for the whole sleep.
    connection.speak();
    const auto due = FrameWait::Clock::now() + std::chrono::milliseconds(20);
    wait.sleepUntil(due);
    EXPECT_GE(FrameWait::Clock::now(), due);
}

// How often this thread has given way, as it does each time it sleeps.
long voluntarySwitches() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nvcsw;
}

TEST(FrameWait, SleepsThroughTheDisplaySpeakingInOneWake) {
    using namespace std::chrono_literals;
    SpokenConnection connection;
    FrameWait wait(connection.listened(), [] { return false; });
    wait.asked(false);
    const auto due = FrameWait::Clock::now() + 60ms;
    std::thread display([&] {
        // Speaks 15 ms into the sleep of 60 ms.
        std::this_thread::sleep_until(due - 45ms);
        connection.speak();
    });
    const long before = voluntarySwitches();
    wait.sleepUntil(due);
    // Counted before join, which may block and add a switch of its own.
    const long wakes = voluntarySwitches() - before;
    display.join();
    // Waking for the byte and sleeping again would count 2.
    EXPECT_EQ(wakes, 1);
}

}  // namespace
