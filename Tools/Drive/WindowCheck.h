#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>

#include "Engine/Graphics/Image.h"

namespace engine {
class Window;
}

// Shows the driven game's frames in a real window on the X display, as the game's own window does, and after each
// frame reads back what the display shows on a connection of its own: it must be the scene drawn whole, within the
// levels that the frame check allows. Between frames it does to the window what a window manager, another window or a
// screenshot tool does: covers it, exposes it, moves it, resizes it, minimises and restores it, and takes its focus
// and gives it back. A window event reaches the game only when its next frame asks for events, so for a few frames
// after one the window may differ; past them, a difference fails the frame and leaves a picture of it.
class WindowCheck {
public:
    struct Options {
        // Compares every this many frames, and the first frame by which the game must have shown again what was
        // lost by something done to the window.
        int comparedEvery = 1;
        // Frames between the things done to the window, on average; none when 0.
        int framesBetweenChanges = 90;
        std::uint32_t seed = 1;
        // Milliseconds of real time between the covers and exposures that another program makes meanwhile, whenever
        // they come, in the middle of a frame or between two, on average; none when 0.
        int coveredMeanwhileEvery = 0;
    };

    // Whether there is an X display to open a window on.
    static bool hasDisplay();
    // Throws when there is none.
    explicit WindowCheck(Options options);
    ~WindowCheck();

    // Called as the window's frame loop does: the events, before the frame's work; the rest, once it is done.
    void beforeFrame();
    void afterFrame();

    // Told when the window is minimised and restored, as the game is.
    std::function<void()> onMinimized;
    std::function<void()> onRestored;

    int frames() const { return m_frames; }
    int framesCompared() const { return m_framesCompared; }
    // What was done to the window, between frames and meanwhile.
    int changes() const { return m_changes; }
    int changesMeanwhile() const { return m_changesMeanwhile; }
    // Of the frames compared, those that the display showed only after the check had asked again.
    int framesShownLate() const { return m_framesShownLate; }

    // Frames after a change to the window in which it may still differ, as the game asks for the window's events only
    // every so often while the display is still; they are not compared.
    static constexpr int kFramesToCatchUp = 20;

private:
    struct Display;

    void compare();
    void changeTheWindow();
    void coverMeanwhile(const std::stop_token& stop);
    int lastChange() const { return std::max(m_lastChange, m_lastChangeMeanwhile.load()); }
    engine::Image shown(engine::Size size) const;

    Options m_options;
    std::unique_ptr<engine::Window> m_window;
    std::unique_ptr<Display> m_display;
    std::mt19937 m_random;
    int m_frames = 0;
    int m_framesCompared = 0;
    int m_framesShownLate = 0;
    int m_changes = 0;
    int m_lastChange = -kFramesToCatchUp;
    std::string m_lastChangeName = "none";
    int m_nextChange = 0;
    // Frames during which the window stays unmapped, as when minimised; and a size it has been given.
    int m_framesUnmapped = 0;
    bool m_isResized = false;
    engine::Image m_whole{0, 0};
    // Held while the window is compared, when nothing else may be done to it.
    std::mutex m_comparing;
    std::atomic<int> m_frameNow = 0;
    std::atomic<int> m_lastChangeMeanwhile = -kFramesToCatchUp;
    std::atomic<int> m_changesMeanwhile = 0;
    std::jthread m_meanwhile;
};
