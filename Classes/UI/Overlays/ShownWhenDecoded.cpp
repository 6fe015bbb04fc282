#include "UI/Overlays/ShownWhenDecoded.h"

void ShownWhenDecoded::enter(Node& screen, const std::function<void()>& appear) {
    m_pictures.end();
    auto* cache = engine::ImageCache::getInstance();
    if (!cache->hasUndecoded()) {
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
