/*
 * Runs the callbacks that let memory go, and then the giver, on one worker thread that starts with
 * the first request and sleeps between requests. ask() leaves its request in fields guarded by the
 * mutex and wakes the worker. The worker takes those fields, unlocks and does the slow part, so
 * callers can go on asking meanwhile.
 */
#include "Engine/Core/FreedMemory.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <stop_token>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "Engine/Core/Log.h"
#include "Engine/Core/MainQueue.h"

namespace engine {
namespace {

void trimTheHeap() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

class Giving {
public:
    void ask(std::function<void()> letGoFirst) {
        std::unique_lock lock(m_mutex);
        m_isAsked = true;
        if (letGoFirst) m_lettingGo.push_back(std::move(letGoFirst));
        // A stepped run waits for it between frames, as for any work of another thread.
        if (!m_job) m_job = std::make_unique<BackgroundWork>();
        if (!m_thread.joinable()) {
            try {
                m_thread = std::jthread([this](std::stop_token stop) { give(stop); });
            } catch (const std::system_error& error) {
                log("FreedMemory::giveBack >>> %s", error.what());
                // Without a thread the caller does the work itself. m_thread stays empty, so the
                // next request tries to start one again.
                return giveWhatWasAsked(lock);
            }
        }
        m_asked.notify_one();
    }

    void setGiver(std::function<void()> giver) {
        const std::lock_guard lock(m_mutex);
        // An empty giver is replaced here, so m_giver can be called without a check.
        m_giver = giver ? std::move(giver) : trimTheHeap;
    }

private:
    // After a stop request the wait returns whether something is still asked for, so a pending
    // request is served before the thread ends.
    void give(std::stop_token stop) {
        std::unique_lock lock(m_mutex);
        while (m_asked.wait(lock, stop, [this] { return m_isAsked; })) giveWhatWasAsked(lock);
    }

    // Expects the lock to be held and returns with it held, as the wait in give() needs.
    void giveWhatWasAsked(std::unique_lock<std::mutex>& lock) {
        // Cleared before unlocking, so that a request made during this run leads to another one.
        m_isAsked = false;
        const std::function<void()> giver = m_giver;
        std::vector<std::function<void()>> lettingGo = std::exchange(m_lettingGo, {});
        std::unique_ptr<BackgroundWork> job = std::move(m_job);
        lock.unlock();
        for (const auto& letGo : lettingGo) letGo();
        // Destroys what the callbacks captured, so that this memory too is free before the giver
        // runs.
        lettingGo.clear();
        giver();
        // Ends the mark only now, so that whoever waits for background work also waits for the
        // giver.
        job.reset();
        lock.lock();
    }

    std::mutex m_mutex;
    std::condition_variable_any m_asked;
    bool m_isAsked = false;
    std::vector<std::function<void()>> m_lettingGo;
    std::unique_ptr<BackgroundWork> m_job;
    std::function<void()> m_giver = trimTheHeap;
    std::jthread m_thread;  // last, so that it stops before the rest goes
};

Giving& giving() {
    static Giving instance;
    return instance;
}

}  // namespace

void FreedMemory::giveBack(std::function<void()> letGoFirst) {
    giving().ask(std::move(letGoFirst));
}

void FreedMemory::setGiver(std::function<void()> giver) {
    giving().setGiver(std::move(giver));
}

}  // namespace engine
