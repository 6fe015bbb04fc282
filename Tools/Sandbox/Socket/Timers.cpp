/*
 * Keeps waiting calls in a map sorted by due time and then by creation number, so those due
 * together run in the order they were set.
 */
#include "Tools/Sandbox/Socket/Timers.h"

#include <algorithm>

namespace sandbox {

Timers::Id Timers::after(double seconds, std::function<void()> action) {
    // A negative delay counts as 0, so no timer falls due in the past.
    const Id id{m_now + std::max(seconds, 0.0), ++m_created};
    m_pending.emplace(id, std::move(action));
    return id;
}

void Timers::advance(double seconds) {
    const double end = m_now + seconds;
    while (!m_pending.empty() && m_pending.begin()->first.first <= end) {
        // Taken out before it runs, so the action may set or cancel timers, itself included.
        const auto due = m_pending.extract(m_pending.begin());
        m_now = due.key().first;
        due.mapped()();
    }
    m_now = end;
}

}  // namespace sandbox
