#include "App/Framework/SceneStage.h"

#include <utility>

#include "App/Framework/AppView.h"
#include "Engine/Core/MainQueue.h"
#include "Engine/Graphics/ImageCache.h"
#include "Engine/Text/Label.h"

SceneCommon::SceneCommon(std::vector<std::string> mediators, std::function<void()> onLeave,
                         const std::vector<std::string>* picturesAhead, const std::vector<std::string>* fontsAhead)
    : m_mediators(std::move(mediators)),
      m_onLeave(std::move(onLeave)),
      m_picturesAhead(picturesAhead),
      m_fontsAhead(fontsAhead) {}

void SceneCommon::onRegister() {
    // A mediator may change the scene while it registers; the rest of the list is then no longer wanted.
    for (const auto& name : m_mediators) {
        if (!m_hasLeft) AppView::getInstance()->registerMediator(name);
    }
    if (m_hasLeft) return;
    if (m_picturesAhead) engine::ImageCache::getInstance()->decodeAhead(*m_picturesAhead);
    // Reading fonts starts a thread of its own, which the frame that opens a screen can do without.
    if (m_fontsAhead)
        engine::MainQueue::post(guarded([this] {
            if (!m_hasLeft) engine::readFontsAhead(*m_fontsAhead);
        }));
}

void SceneCommon::onRemove() {
    m_hasLeft = true;
    if (m_onLeave) m_onLeave();
    for (const auto& name : m_mediators) AppView::getInstance()->removeMediator(name);
}

void SceneStage::changeScene(SCENE scene) {
    clearScene();
    m_type = scene;
    m_scene = m_createScene ? m_createScene(scene) : nullptr;
    if (m_scene) m_scene->onRegister();
}

void SceneStage::clearScene() {
    AppView::getInstance()->clear();
    if (const auto leaving = std::exchange(m_scene, nullptr)) leaving->onRemove();
    m_type = SCENE::None;
}
