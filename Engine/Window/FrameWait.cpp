#include "Engine/Window/FrameWait.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>
#include <time.h>

#include <cerrno>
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

// One wake a frame: waking on the display's word as well, only to sleep again until the frame is due, would cost a
// second wake whenever the mouse moves, and watching the connection during the sleep costs more than asking it once
// after.
void FrameWait::sleepUntil(Clock::time_point due) {
    const auto sinceStart = due.time_since_epoch();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(sinceStart);
    const timespec wakeAt{static_cast<time_t>(seconds.count()),
                          static_cast<long>(std::chrono::nanoseconds(sinceStart - seconds).count())};
    // The steady clock is the monotonic one; a signal cuts the sleep short, and it goes on to the same time.
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &wakeAt, nullptr) == EINTR) {
    }
    if (m_connection < 0 || m_mayHaveEvents) return;
    pollfd watched{m_connection, POLLIN, 0};
    // The display sent something, or its connection broke, which SDL reports when asked.
    if (poll(&watched, 1, 0) != 0) m_mayHaveEvents = true;
}

}  // namespace engine
