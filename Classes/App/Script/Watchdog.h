#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <limits>
#include <mutex>
#include <thread>

namespace luahelper {

// A barrier between a thread that passes it often (the main thread, each time another thread of the scripts runs) and
// one that passes it seldom (the watchdog, once a frame's time is up), each between a store and a load of its own.
// Once the seldom side has made it lopsided, where the system lets that side have every thread of the process pass a
// full barrier, the often side costs nothing but the compiler's order; until then, and elsewhere, both sides pass a
// full barrier.
class SwitchBarrier {
public:
    void passOften() const {
        if (m_isLopsided.load(std::memory_order_relaxed)) {
            std::atomic_signal_fence(std::memory_order_seq_cst);
        } else {
            std::atomic_thread_fence(std::memory_order_seq_cst);
        }
    }
    // On the thread that passes seldom, the only one that may: asking the system takes it tens of milliseconds.
    void makeLopsided();
    void passSeldom() const;
    bool isLopsided() const { return m_isLopsided.load(std::memory_order_relaxed); }

private:
    // Set by the seldom side alone, so that it passes the system's barrier whenever the often side may have seen it.
    std::atomic<bool> m_isLopsided{false};
};

// A thread that tells when a deadline has passed while it is armed, for the work that runs long within one instruction
// of the scripts, where no count of instructions comes. The main thread arms it at the start of each call into the
// scripts and disarms it at the end; it sleeps until the deadline, or while it is disarmed, and tells once an arming.
class Watchdog {
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    // `timeIsUp` runs on the watchdog's own thread, with the number of the arming whose deadline has passed. A
    // disarmed watchdog may still tell of an arming that it has seen pass: the numbers tell which one. `begins` runs
    // first on that thread, which the first arming starts.
    explicit Watchdog(std::function<void(std::uint64_t arming)> timeIsUp, std::function<void()> begins = {})
        : m_timeIsUp(std::move(timeIsUp)), m_begins(std::move(begins)) {}
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    // Main thread only; each arming has a number of its own, larger than the one before.
    void arm(TimePoint deadline, std::uint64_t arming);
    void disarm() { m_deadline.store(kNever); }

private:
    static constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();
    void watch();

    std::function<void(std::uint64_t)> m_timeIsUp;
    std::function<void()> m_begins;
    std::atomic<std::int64_t> m_deadline{kNever};  // of the steady clock, in its ticks
    std::atomic<std::uint64_t> m_arming{0};
    std::atomic<std::int64_t> m_sleepsUntil{kNever};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_quit = false;
    std::thread m_thread;
};

}  // namespace luahelper
