#include "App/Script/Watchdog.h"

#if defined(__linux__) && __has_include(<linux/membarrier.h>)
#include <linux/membarrier.h>
#include <sys/syscall.h>
#include <unistd.h>
#define ZOZI_HAS_MEMBARRIER 1
#endif

namespace luahelper {

#ifdef ZOZI_HAS_MEMBARRIER
namespace {

long membarrier(int command) {
    return syscall(__NR_membarrier, command, 0, 0);
}

}  // namespace

void SwitchBarrier::makeLopsided() {
    const long commands = membarrier(MEMBARRIER_CMD_QUERY);
    m_isLopsided.store(commands > 0 && (commands & MEMBARRIER_CMD_PRIVATE_EXPEDITED) != 0 &&
                       membarrier(MEMBARRIER_CMD_REGISTER_PRIVATE_EXPEDITED) == 0);
}

void SwitchBarrier::passSeldom() const {
    if (!m_isLopsided.load(std::memory_order_relaxed) || membarrier(MEMBARRIER_CMD_PRIVATE_EXPEDITED) != 0) {
        std::atomic_thread_fence(std::memory_order_seq_cst);
    }
}
#else
void SwitchBarrier::makeLopsided() {}

void SwitchBarrier::passSeldom() const {
    std::atomic_thread_fence(std::memory_order_seq_cst);
}
#endif

Watchdog::~Watchdog() {
    if (!m_thread.joinable()) return;
    {
        const std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void Watchdog::arm(TimePoint deadline, std::uint64_t arming) {
    if (!m_thread.joinable()) m_thread = std::thread(&Watchdog::watch, this);
    const std::int64_t due = deadline.time_since_epoch().count();
    m_deadline.store(due);
    m_arming.store(arming);
    // The watchdog reads what it sleeps until before it looks at the arming again, so either it sees this one or this
    // sees what it sleeps until. Only a sleep that would outlast the deadline needs waking: the mutex is free only
    // while it sleeps.
    if (due < m_sleepsUntil.load()) {
        const std::lock_guard lock(m_mutex);
        m_wake.notify_one();
    }
}

void Watchdog::watch() {
    if (m_begins) m_begins();
    std::unique_lock lock(m_mutex);
    std::uint64_t told = 0;
    while (!m_quit) {
        const std::int64_t due = m_deadline.load();
        const std::uint64_t arming = m_arming.load();
        const std::int64_t until = arming == told ? kNever : due;
        m_sleepsUntil.store(until);
        if (m_deadline.load() != due || m_arming.load() != arming) continue;
        if (until == kNever) {
            m_wake.wait(lock);
        } else if (std::chrono::steady_clock::now().time_since_epoch().count() >= until) {
            m_timeIsUp(arming);
            told = arming;
        } else {
            m_wake.wait_until(lock, TimePoint(TimePoint::duration(until)));
        }
    }
}

}  // namespace luahelper
