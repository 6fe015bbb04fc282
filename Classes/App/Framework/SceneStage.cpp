#include "App/Framework/SceneStage.h"

#include <utility>

#include "App/Framework/AppView.h"
#include "Engine/Core/MainQueue.h"
#include "Engine/Graphics/ImageCache.h"
#include "Engine/Graphics/SoftwareCanvas.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Text/Label.h"

namespace {

std::vector<engine::Node*> allLayers() {
    std::vector<engine::Node*> layers;
    for (int number = static_cast<int>(LAYER::Main); number <= static_cast<int>(LAYER::Errors); ++number) {
        if (auto* layer = AppView::getInstance()->getLayer(LAYER{number})) layers.push_back(layer);
    }
    return layers;
}

// A table hides its own layers while its pictures come, and the frame that opens it is among its busiest: it is left to
// build its own way, without the old scene's picture.
bool buildsItsOwnWay(SCENE scene) {
    return scene == SCENE::Game || scene == SCENE::OfflineGame || scene == SCENE::PrivyGame ||
           scene == SCENE::CompetitionGame;
}

// The layers as they were last drawn, in one picture that covers the window; null when they show nothing. What hangs on
// the scene itself stays where it is, and is left out.
RefPtr<engine::Node> pictureOfTheLayers() {
    std::vector<engine::Node*> shown;
    for (auto* layer : allLayers()) {
        if (layer->isVisible() && !layer->getChildren().empty()) shown.push_back(layer);
    }
    const engine::Size window = engine::windowSize();
    if (shown.empty() || !(window.width >= 1 && window.height >= 1)) return nullptr;
    auto image = std::make_shared<engine::Image>(std::lround(window.width), std::lround(window.height));
    engine::SoftwareCanvas canvas(*image);
    // From the scene's points, which count upwards, to the picture's pixels, which count downwards.
    const engine::Paint ontoPixels{{1, 0, 0, -1, 0, static_cast<float>(image->height)}};
    for (const auto* layer : shown) layer->render(canvas, ontoPixels);
    auto picture = make<engine::Sprite>(engine::SpriteFrame(std::move(image)));
    picture->place({.at = engine::Vec2{window.width / 2, window.height / 2}, .z = -1});
    return picture;
}

}  // namespace

SceneCommon::SceneCommon(std::vector<std::string> mediators, std::function<void()> onLeave,
                         engine::PictureListPtr picturesAhead, const std::vector<std::string>* fontsAhead)
    : m_mediators(std::move(mediators)),
      m_onLeave(std::move(onLeave)),
      m_picturesAhead(std::move(picturesAhead)),
      m_fontsAhead(fontsAhead) {}

void SceneCommon::onRegister() {
    // A mediator may change the scene while it registers; the rest of the list is then no longer wanted.
    for (const auto& name : m_mediators) {
        if (!m_hasLeft) AppView::getInstance()->registerMediator(name);
    }
    if (m_hasLeft) return;
    if (m_picturesAhead) engine::ImageCache::getInstance()->decodeAhead(m_picturesAhead);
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
    // The scene after one that made its pictures ready ahead is built at once, as the old picture would cost more
    // than building it.
    const bool isStaged =
        m_hasBuiltAScene && !buildsItsOwnWay(scene) && !(m_scene && m_scene->preparesTheNext() && !m_oldPicture);
    // A scene changed again while it is built, or before it has shown, leaves the picture of the last one shown.
    if (isStaged && !m_isBuilding && !m_oldPicture) m_oldPicture = pictureOfTheLayers();
    leaveScene();
    m_type = scene;
    m_scene = m_createScene ? m_createScene(scene) : nullptr;
    // The first scene of the run shows at once: the window has no picture to keep meanwhile, and would only stay
    // blank the longer.
    m_hasBuiltAScene = true;
    m_pictures.reset();
    if (isStaged) m_pictures.emplace();
    const bool isInsideAnother = std::exchange(m_isBuilding, true);
    if (m_scene) m_scene->onRegister();
    if (isInsideAnother) return;
    m_isBuilding = false;
    if (isStaged && !buildsItsOwnWay(m_type)) return showWhenDecoded();
    m_pictures.reset();
    showNewScene();
}

void SceneStage::clearScene() {
    leaveScene();
    m_pictures.reset();
    showNewScene();
}

void SceneStage::leaveScene() {
    AppView::getInstance()->clear();
    if (const auto leaving = std::exchange(m_scene, nullptr)) leaving->onRemove();
    m_type = SCENE::None;
}

// When one of the scene's pictures is on its way, the pictures that the rest of the frame asks for are waited for too.
void SceneStage::showWhenDecoded() {
    auto* cache = engine::ImageCache::getInstance();
    if (!m_pictures || !cache->isWaitingFor(*m_pictures)) {
        m_pictures.reset();
        return showNewScene();
    }
    for (auto* layer : allLayers()) {
        if (!layer->isVisible()) continue;
        layer->setVisible(false);
        m_hiddenLayers.emplace_back(layer);
    }
    if (m_oldPicture && !m_oldPicture->getParent()) engine::runningScene()->add(m_oldPicture);
    if (!m_withheld) m_withheld.emplace("a scene hidden for its pictures, the one before standing");
    // Each scene waits for its own pictures: a wait for a scene left since then is over.
    cache->whenDecoded(*m_pictures, [this, wait = ++m_waits] {
        if (wait != m_waits) return;
        // A picture read at once in the middle of building a scene brings the rest in too; the scene is looked at
        // again once it is built.
        if (!m_isBuilding) showNewScene();
    });
}

void SceneStage::showNewScene() {
    ++m_waits;
    m_withheld.reset();
    for (const auto& layer : std::exchange(m_hiddenLayers, {})) layer->setVisible(true);
    if (const auto picture = std::exchange(m_oldPicture, nullptr)) picture->removeFromParent();
}
