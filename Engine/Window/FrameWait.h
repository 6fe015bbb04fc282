#pragma once

#include <chrono>
#include <functional>

struct SDL_Window;

namespace engine {

// Sleeps between frames and then looks whether the display's connection has something to read, so that a frame asks
// SDL for events only when the display sent something. SDL reads the connection several times each time it is asked,
// even when nothing came. SDL also turns signals into a quit and settles focus changes when asked, so it is asked a few
// times a second anyway, and on the frame after one that had events, whose handling may have read the connection.
class FrameWait {
public:
    using Clock = std::chrono::steady_clock;

    // Without a display connection to watch, every frame asks.
    explicit FrameWait(SDL_Window* window);
    // Watches the descriptor `connection`; `hasQueued` tells whether events were already read from it and wait.
    FrameWait(int connection, std::function<bool()> hasQueued);

    // Whether this frame should ask SDL for its events.
    bool shouldAsk();
    // What the asking found.
    void asked(bool hadEvents);
    // Sleeps until `due`, waking once.
    void sleepUntil(Clock::time_point due);

    // At most this many frames pass without asking.
    static constexpr int kFramesBetweenAsks = 15;

private:
    int m_connection = -1;
    std::function<bool()> m_hasQueued;
    bool m_mayHaveEvents = true;
    int m_framesUnasked = 0;
};

}  // namespace engine
