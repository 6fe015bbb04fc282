#include "Engine/Window/FrameWait.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>

#include <thread>
#include <utility>

namespace engine {

FrameWait::FrameWait(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    Display* display = info.info.x11.display;
    m_connection = ConnectionNumber(display);
    // Events that came with a reply SDL waited for lie in the display's queue, not on the connection; those that SDL
    // made itself, as for a window resized from here, lie in its own.
    m_hasQueued = [display] { return QLength(display) > 0 || SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT); };
#else
    (void)window;
#endif
}

FrameWait::FrameWait(int connection, std::function<bool()> hasQueued)
    : m_connection(connection), m_hasQueued(std::move(hasQueued)) {}

bool FrameWait::shouldAsk() {
    if (m_connection < 0 || m_mayHaveEvents || m_hasQueued()) return true;
    return ++m_framesUnasked >= kFramesBetweenAsks;
}

void FrameWait::asked(bool hadEvents) {
    m_mayHaveEvents = hadEvents;
    m_framesUnasked = 0;
}

void FrameWait::sleepUntil(Clock::time_point due) {
    const auto left = due - Clock::now();
    if (m_connection >= 0 && !m_mayHaveEvents && left > Clock::duration::zero()) {
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left);
        const timespec timeout{static_cast<time_t>(seconds.count()),
                               static_cast<long>(std::chrono::nanoseconds(left - seconds).count())};
        pollfd watched{m_connection, POLLIN, 0};
        if (ppoll(&watched, 1, &timeout, nullptr) == 0) return;
        // The display sent something, or a signal came, which SDL turns into events when asked. The frame still
        // begins on time.
        m_mayHaveEvents = true;
    }
    std::this_thread::sleep_until(due);
}

}  // namespace engine
