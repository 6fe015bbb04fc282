#include "UI/Overlays/ShownWhenDecoded.h"

#include <memory>
#include <typeinfo>

void ShownWhenDecoded::enter(Node& screen, const std::function<void()>& appear) {
    m_pictures.end();
    auto* cache = engine::ImageCache::getInstance();
    // A screen that its owner keeps hidden, such as a card behind another, is left to its owner.
    if (!cache->isWaitingFor(m_pictures) || !screen.isVisible()) {
        if (appear) appear();
        return;
    }
    if (std::exchange(m_isWaiting, true)) return;
    screen.setVisible(false);
    m_withheld.emplace(std::string("a screen hidden for its pictures: ") + typeid(screen).name());
    cache->whenDecoded(m_pictures, screen.guarded([this, &screen, appear] {
        m_isWaiting = false;
        m_withheld.reset();
        screen.setVisible(true);
        if (screen.isRunning() && appear) appear();
    }));
}

void LayersShownWhenDecoded::end(const std::vector<Node*>& layers) {
    auto* cache = engine::ImageCache::getInstance();
    if (!m_pictures || !cache->isWaitingFor(*m_pictures)) {
        m_pictures.reset();
        return;
    }
    std::vector<RefPtr<Node>> hidden;
    for (Node* layer : layers) {
        if (!layer || !layer->isVisible()) continue;
        layer->setVisible(false);
        hidden.emplace_back(layer);
    }
    // The layers outlive whoever built the screen on them, and are shown whether or not it is still there.
    auto withheld = std::make_shared<engine::Withheld>("layers hidden for their pictures");
    cache->whenDecoded(*m_pictures, [hidden = std::move(hidden), withheld = std::move(withheld)] {
        for (const auto& layer : hidden) layer->setVisible(true);
    });
}
