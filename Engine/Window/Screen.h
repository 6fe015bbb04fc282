#pragma once

#include <functional>
#include <memory>

#include "Engine/Graphics/Canvas.h"

struct SDL_Window;

namespace engine {

// Shows frames in a window: with the graphics card when there is one, and with the processor otherwise, which draws
// only what has changed since the last frame. ZOZI_RENDERER
// ("gpu" or "software") overrides the choice.
class Screen {
public:
    static std::unique_ptr<Screen> open(const std::shared_ptr<SDL_Window>& window);
    virtual ~Screen() = default;

    // Clears a canvas of the window's size to black, lets `draw` fill it and shows it.
    virtual void show(const std::function<void(Canvas&)>& draw) = 0;
    // The window's pixels may have been lost, as when it was covered: the next frame is shown whole.
    virtual void forgetShown() {}
};

}  // namespace engine
