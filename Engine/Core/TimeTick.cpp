#include "Engine/Core/TimeTick.h"

#include <algorithm>
#include <utility>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Immortal.h"

namespace engine {

struct TimeTick::Timer {
    TimeTick* owner;  // Null once the timer has ended.
    MethodKey key;
    std::function<void(float)> callback;
    double interval;
    bool repeats;
    double armedAt = Clock::now();
    double elapsed = 0;
};

namespace {

// Sixty steps of 1/60 s must count as a whole second.
constexpr double kTolerance = 1e-4;
constexpr std::size_t kTimersKept = 1024;

struct Schedule : std::vector<std::shared_ptr<TimeTick::Timer>> {};

}  // namespace

TimeTick::~TimeTick() {
    unTickAll();
}

void TimeTick::after(float delay, std::function<void()> callback) {
    arm(
        {}, [callback = std::move(callback)](float) { callback(); }, delay, false);
}

void TimeTick::unTickAll() {
    const auto timers = std::exchange(m_timers, {});
    m_timersKept = 0;
    for (const auto& timer : timers) timer->owner = nullptr;
    for (const auto& timer : timers) timer->callback = nullptr;
}

void TimeTick::arm(const MethodKey& key, std::function<void(float)> callback, float interval, bool repeats) {
    if (Timer* running = key == MethodKey{} ? nullptr : find(key)) {
        running->interval = interval;
        running->repeats = repeats;
        return;
    }
    if (m_timers.size() >= 2 * m_timersKept + 8) {
        std::erase_if(m_timers, [](const auto& timer) { return !timer->owner; });
        m_timersKept = m_timers.size();
    }
    m_timers.push_back(std::make_shared<Timer>(Timer{this, key, std::move(callback), interval, repeats}));
    immortal<Schedule>().push_back(m_timers.back());
}

void TimeTick::cancel(const MethodKey& key) {
    // What the callback holds goes now, though the ended timer stays listed until the next clearing.
    if (Timer* timer = find(key)) {
        timer->owner = nullptr;
        timer->callback = nullptr;
    }
}

TimeTick::Timer* TimeTick::find(const MethodKey& key) const {
    const auto found = std::ranges::find_if(m_timers, [&](const auto& t) { return t->owner && t->key == key; });
    return found == m_timers.end() ? nullptr : found->get();
}

void TimeTick::runTimers(float elapsed) {
    auto& schedule = immortal<Schedule>();
    for (std::size_t i = 0, count = schedule.size(); i < count; ++i) {
        const auto timer = schedule[i];
        // A timer without its callback is running it, and this is a frame stepped from within it.
        if (!timer->owner || !timer->callback || timer->owner->areTimersPaused() || timer->armedAt == Clock::now())
            continue;
        timer->elapsed += elapsed;
        if (timer->elapsed + kTolerance < timer->interval) continue;

        // The callback is taken out while it runs, since it may end its own timer, and put back if the timer goes on.
        // Copying it instead would cost an allocation for every timer every frame.
        auto callback = std::exchange(timer->callback, nullptr);
        const double passed = std::max<double>(timer->interval, elapsed);
        if (!timer->repeats) timer->owner = nullptr;
        timer->elapsed = std::clamp(timer->elapsed - timer->interval, 0.0, timer->interval);
        callback(static_cast<float>(passed));
        if (timer->owner && !timer->callback) timer->callback = std::move(callback);
    }
    std::erase_if(schedule, [](const auto& timer) { return !timer->owner; });
    // Many timers that have ended leave no room of theirs behind.
    if (schedule.capacity() > 4 * schedule.size() + kTimersKept) schedule.shrink_to_fit();
}

}  // namespace engine
