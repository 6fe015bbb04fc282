#pragma once

#include <memory>
#include <span>

#include "Engine/Core/Geometry.h"
#include "Engine/Graphics/Image.h"

struct SDL_Window;

namespace engine {

// Puts rectangles of a picture into an X window through memory shared with the display, on a connection of its own.
// SDL's window surface waits for the display to take each frame before it returns. This writes the rectangles of
// frames one after another into the memory, and waits only before it writes again where the display may not yet have
// read, by when the display has long said that it has: so a screen that changes little reads a reply from the display
// once in many frames rather than every frame. The picture's pixels must be laid out as the window's, which is the
// common 24-bit colour.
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
