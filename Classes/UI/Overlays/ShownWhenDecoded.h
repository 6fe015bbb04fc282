#pragma once

#include "Engine/Graphics/ImageCache.h"
#include "UI/Kit.h"

// Held by a screen that covers others, such as a dialog: the pictures that its sprites ask for while it is built are
// decoded off the game's thread, and the screen stays hidden until they are in (a frame or two), so that neither the
// frame that builds it nor a half-drawn screen shows.
class ShownWhenDecoded {
public:
    // From the screen's onEnter(). Runs `appear` at once when no picture is on its way or the screen is hidden already,
    // and otherwise hides the screen and runs it as the screen shows, if it is still on the scene by then.
    void enter(Node& screen, const std::function<void()>& appear);

private:
    engine::ImageCache::Deferral m_pictures;
    bool m_isWaiting = false;
};
