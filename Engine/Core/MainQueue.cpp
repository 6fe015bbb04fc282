/*
 * Keeps two separate shared states, each under its own mutex: the work posted for the main thread,
 * and the start times of background jobs that are still alive. A BackgroundWork enters its time
 * when made and removes it when destroyed, which wakes whoever waits for idleness.
 */
#include "Engine/Core/MainQueue.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

#include "Engine/Core/Immortal.h"

namespace engine {
namespace {

struct Posted {
    std::mutex mutex;
    std::vector<std::function<void()>> work;
};

struct Jobs {
    std::mutex mutex;
    std::condition_variable oneEnded;
    // A multiset, because two jobs may start at the same clock reading.
    std::multiset<std::chrono::steady_clock::time_point> startTimes;
    std::chrono::steady_clock::time_point lastEnd;
};

// Swaps the whole list out, so that the work runs without the lock and may post more, which then
// waits for the next run().
std::vector<std::function<void()>> takePosted() {
    auto& posted = immortal<Posted>();
    const std::lock_guard lock(posted.mutex);
    return std::exchange(posted.work, {});
}

}  // namespace

void MainQueue::post(std::function<void()> work) {
    auto& posted = immortal<Posted>();
    const std::lock_guard lock(posted.mutex);
    posted.work.push_back(std::move(work));
}

void MainQueue::run() {
    for (const auto& work : takePosted()) work();
}

void MainQueue::discard() {
    takePosted();
}

BackgroundWork::BackgroundWork() {
    auto& jobs = immortal<Jobs>();
    const std::lock_guard lock(jobs.mutex);
    jobs.startTimes.insert(m_startedAt);
}

BackgroundWork::~BackgroundWork() {
    auto& jobs = immortal<Jobs>();
    const std::lock_guard lock(jobs.mutex);
    // Erasing by value would remove every job with the same start time, so one is erased by its
    // position.
    jobs.startTimes.erase(jobs.startTimes.find(m_startedAt));
    jobs.lastEnd = std::chrono::steady_clock::now();
    jobs.oneEnded.notify_all();
}

// With a patience of 5 seconds, a latest start at 10 and a last end at 12, the deadline is 17; a
// job that ends at 16 moves it to 21.
void BackgroundWork::waitUntilIdle(std::chrono::milliseconds patience) {
    auto& jobs = immortal<Jobs>();
    std::unique_lock lock(jobs.mutex);
    while (!jobs.startTimes.empty()) {
        // A long queue on a busy machine is slow, but it has not hung while its jobs keep ending.
        const auto deadline = std::max(*jobs.startTimes.rbegin(), jobs.lastEnd) + patience;
        if (std::chrono::steady_clock::now() >= deadline) return;
        jobs.oneEnded.wait_until(lock, deadline);
    }
}

}  // namespace engine
