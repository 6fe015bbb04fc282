#pragma once

#include <optional>
#include <vector>

#include "Engine/Graphics/ImageCache.h"
#include "Engine/Scene/Withheld.h"
#include "UI/Kit.h"

// Held by a screen that covers others, such as a dialog: the pictures that its sprites ask for while it is built are
// decoded off the game's thread, and the screen stays hidden until they are in (a frame or two), so that neither the
// frame that builds it nor a half-drawn screen shows. It waits for its own pictures only, and not for long.
class ShownWhenDecoded {
public:
    // From the screen's onEnter(). Runs `appear` at once when none of its pictures is on its way or the screen is
    // hidden already, and otherwise hides the screen and runs it as the screen shows, if it is still on the scene by
    // then.
    void enter(Node& screen, const std::function<void()>& appear);

private:
    engine::ImageCache::Deferral m_pictures;
    bool m_isWaiting = false;
    std::optional<engine::Withheld> m_withheld;
};

// Held by what builds a whole screen across layers of its own in one go, such as a table: the pictures that its sprites
// ask for are decoded off the game's thread, and the layers stay hidden until they are in, so that the screen shows
// whole a frame or two later rather than after a long frame.
class LayersShownWhenDecoded {
public:
    // Before the screen is built.
    void begin() { m_pictures.emplace(); }
    // Once it is built. When one of its pictures is on its way, hides the layers until they are in, for a moment at the
    // most; the pictures that the rest of the frame asks for are then waited for too. Otherwise the pictures asked for
    // from now on are decoded at once.
    void end(const std::vector<Node*>& layers);

private:
    std::optional<engine::ImageCache::Deferral> m_pictures;
};
