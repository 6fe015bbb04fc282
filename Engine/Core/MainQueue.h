#pragma once

#include <chrono>
#include <functional>

namespace engine {

// Hands work from any thread to the main thread, which runs it in order at the start of the next frame.
class MainQueue {
public:
    static void post(std::function<void()> work);
    static void run();
    static void discard();
};

// Marks a job on another thread for as long as it lives. A stepped run waits for such jobs between frames, so that game
// time does not race ahead of them. The job posts its result before it lets go of the mark.
class BackgroundWork {
public:
    BackgroundWork();
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;
    ~BackgroundWork();

    // Returns when no job is left, or when none has begun or ended for `patience`.
    static void waitUntilIdle(std::chrono::milliseconds patience);

private:
    std::chrono::steady_clock::time_point m_startedAt = std::chrono::steady_clock::now();
};

}  // namespace engine
