#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "Engine/Core/MainQueue.h"
#include "Engine/Graphics/ImageCache.h"

// Holds every worker of the picture cache until released, so that what is done meanwhile comes before any picture is
// read.
class HeldWorkers {
public:
    HeldWorkers() {
        const unsigned workers = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u);
        for (unsigned i = 0; i < workers; ++i) {
            engine::ImageCache::getInstance()->runOnWorker([this] {
                ++m_waiting;
                while (!m_isReleased) std::this_thread::yield();
            });
        }
        while (m_waiting < workers) std::this_thread::yield();
    }
    HeldWorkers(const HeldWorkers&) = delete;
    HeldWorkers& operator=(const HeldWorkers&) = delete;
    ~HeldWorkers() {
        release();
        engine::BackgroundWork::waitUntilIdle(std::chrono::seconds(10));
    }

    void release() { m_isReleased = true; }
    bool isReleased() const { return m_isReleased; }

private:
    std::atomic<unsigned> m_waiting = 0;
    std::atomic<bool> m_isReleased = false;
};
