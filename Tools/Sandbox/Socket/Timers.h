#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace sandbox {

// The game server's own time, which moves only when it is told to, and the calls that wait for it.
class Timers {
public:
    // When the timer is due, and its place among those due at once. One made by default names no timer.
    using Id = std::pair<double, std::uint64_t>;

    Id after(double seconds, std::function<void()> action);
    void cancel(Id id) { m_pending.erase(id); }

    // Runs what falls due, in order and each at its own time, timers set on the way included.
    void advance(double seconds);
    double now() const { return m_now; }

private:
    std::map<Id, std::function<void()>> m_pending;
    double m_now = 0;
    std::uint64_t m_created = 0;
};

}  // namespace sandbox
