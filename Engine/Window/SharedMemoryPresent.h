#pragma once

#include <memory>
#include <span>

#include "Engine/Core/Geometry.h"
#include "Engine/Graphics/Image.h"

struct SDL_Window;

namespace engine {

// Puts rectangles of a picture into an X window through memory shared with the display, on a connection of its own.
// SDL's window surface waits for the display to take each frame before it returns. This writes each frame's
// rectangles after the last ones into the memory, and asks whether the display has read them only once the memory is
// used up, which with small changes is about once in two seconds. The picture's pixels must be laid out as the
// window's, which is the common 24-bit colour.
class SharedMemoryPresent {
public:
    // Nothing when the window is not on an X display, or the display cannot share memory or take these pixels.
    static std::unique_ptr<SharedMemoryPresent> open(SDL_Window* window);
    virtual ~SharedMemoryPresent() = default;

    // The window's size in pixels, which the picture must have.
    virtual Size size() const = 0;
    // Shows the areas (whole pixels within the picture) of `picture`. False when the display refused, after which
    // this present shows nothing more.
    virtual bool show(const Image& picture, std::span<const Rect> areas) = 0;
};

}  // namespace engine
