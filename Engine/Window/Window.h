#pragma once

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

private:
    // Hands the events that came since the last frame to the stage, when the display may have sent some.
    void handleEvents();
    void handle(const SDL_Event& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void handleWindowChange(const SDL_WindowEvent& event);
    void followFocus();
    void draw();
    // Where the stage lies in the window, in pixels from its top left.
    Rect pictureArea() const;
    Vec2 toStage(int x, int y) const;

    std::shared_ptr<SDL_Window> m_window;
    std::unique_ptr<Screen> m_screen;
    std::unique_ptr<FrameWait> m_frameWait;
    bool m_isMinimized = false;
    bool m_hasShownFrame = false;
};

}  // namespace engine
