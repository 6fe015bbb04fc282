#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// Timers that end with the object that derives from this. A timer is known by its member function, which takes the
// elapsed seconds or nothing. Arming one that runs changes its interval and keeps the time elapsed; a delay of 0 means
// the next frame.
class TimeTick {
public:
    TimeTick() = default;
    TimeTick(const TimeTick&) = delete;
    TimeTick& operator=(const TimeTick&) = delete;
    virtual ~TimeTick();

    template <class Owner, class... Elapsed>
    void tick(void (Owner::*method)(Elapsed...), float interval) {
        arm(keyOf(method), callTo(method), interval, true);
    }
    template <class Owner, class... Elapsed>
    void tickOnce(void (Owner::*method)(Elapsed...), float delay) {
        arm(keyOf(method), callTo(method), delay, false);
    }
    template <class Owner, class... Elapsed>
    void unTick(void (Owner::*method)(Elapsed...)) {
        cancel(keyOf(method));
    }
    template <class Owner, class... Elapsed>
    bool isTicking(void (Owner::*method)(Elapsed...)) const {
        return find(keyOf(method)) != nullptr;
    }

    // A nameless one-shot timer; only unTickAll() cancels it.
    void after(float delay, std::function<void()> callback);
    void unTickAll();

    // Runs the timers that are due after another `elapsed` seconds of the clock. The frame loop calls it.
    static void runTimers(float elapsed);

    struct Timer;

protected:
    // Time stands still for the timers while this is true.
    virtual bool areTimersPaused() const { return false; }

private:
    using MethodKey = std::array<char, sizeof(void (TimeTick::*)())>;

    static MethodKey keyOf(auto method) {
        MethodKey key;
        std::memcpy(key.data(), &method, key.size());
        return key;
    }
    template <class Owner, class... Elapsed>
    std::function<void(float)> callTo(void (Owner::*method)(Elapsed...)) {
        return [self = static_cast<Owner*>(this), method]([[maybe_unused]] float elapsed) {
            (self->*method)(static_cast<Elapsed>(elapsed)...);
        };
    }

    void arm(const MethodKey& key, std::function<void(float)> callback, float interval, bool repeats);
    void cancel(const MethodKey& key);
    Timer* find(const MethodKey& key) const;

    std::vector<std::shared_ptr<Timer>> m_timers;
    // How many were left when the ended ones were last cleared out: they are cleared once as many again have come, so
    // that arming many timers takes time in proportion to their number.
    std::size_t m_timersKept = 0;
};

}  // namespace engine
