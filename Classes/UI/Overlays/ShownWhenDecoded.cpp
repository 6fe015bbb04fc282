#include "UI/Overlays/ShownWhenDecoded.h"

void ShownWhenDecoded::enter(Node& screen, const std::function<void()>& appear) {
    m_pictures.end();
    auto* cache = engine::ImageCache::getInstance();
    // A screen that its owner keeps hidden, such as a card behind another, is left to its owner.
    if (!cache->hasUndecoded() || !screen.isVisible()) {
        if (appear) appear();
        return;
    }
    if (std::exchange(m_isWaiting, true)) return;
    screen.setVisible(false);
    cache->whenDecoded(screen.guarded([this, &screen, appear] {
        m_isWaiting = false;
        screen.setVisible(true);
        if (screen.isRunning() && appear) appear();
    }));
}
