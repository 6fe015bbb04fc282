#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "Engine/Graphics/Image.h"

union SDL_Event;
struct SDL_Window;
struct SDL_KeyboardEvent;
struct SDL_WindowEvent;

namespace engine {

class FrameWait;
class Screen;

// The stage in a desktop window. The mouse is the finger and Escape the back key; a resized window scales the picture
// and keeps its shape.
class Window {
public:
    // Throws std::runtime_error when there is no display.
    Window(const std::string& title, Size size);
    ~Window();

    void setIcon(const ImagePtr& icon);
    // Runs the frame loop until the window is closed or the stage wants to quit.
    void run();

    std::function<void()> onMinimized;
    std::function<void()> onRestored;

    // The parts of a frame of run(), for a game whose frames are stepped otherwise, as in the tests. Hands the events
    // that came since the last frame to the stage, when the display may have sent some.
    void handleEvents();
    // Shows the frame, when the stage has changed and the window is not minimized.
    void showFrame();
    // Sleeps until `due`, then looks whether the display has sent something.
    void sleepUntil(std::chrono::steady_clock::time_point due);
    // Where the stage lies in the window, in pixels from its top left.
    Rect pictureArea() const;
    SDL_Window* sdlWindow() const { return m_window.get(); }

private:
    void handle(const SDL_Event& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void handleWindowChange(const SDL_WindowEvent& event);
    void followFocus();
    void draw();
    Vec2 toStage(int x, int y) const;

    std::shared_ptr<SDL_Window> m_window;
    std::unique_ptr<Screen> m_screen;
    std::unique_ptr<FrameWait> m_frameWait;
    bool m_isMinimized = false;
    bool m_hasShownFrame = false;
};

}  // namespace engine
