#include "Hall/Splash/PreloadController.h"

#include "App/Framework/SceneStage.h"
#include "App/Model/Profile.h"
#include "Engine/Graphics/ImageCache.h"
#include "Engine/Scene/Armature.h"
#include "Hall/Model/PreloadModel.h"
#include "Shared/Events/HallEvents.h"

namespace {

constexpr float kMinimumTime = 2;

}  // namespace

PreloadController::PreloadController() : Controller(NAME) {
    on(EVT_PRELOAD, &PreloadController::onPreload);
}

void PreloadController::onPreload() {
    tickOnce(&PreloadController::onDelay, kMinimumTime);
    model<PreloadModel>().isLoadedAll() ? onPreloadEnd() : onPreloadBegin();
}

void PreloadController::onPreloadBegin() {
    engine::log("PreloadController::onPreloadBegin");
    loadNextRes();
}

void PreloadController::loadNextRes() {
    const auto& preload = model<PreloadModel>();
    if (preload.getLoadType() == LoadType::Animation) return loadArmatures();
    if (preload.getLoadType() != LoadType::Image) return;
    engine::log("PreloadController::loadImageRes >>> %s", preload.getLoadPath());
    engine::ImageCache::getInstance()->loadAsync(preload.getLoadPath() + ".png",
                                                 guarded([this](const auto&) { onResLoaded(); }));
}

void PreloadController::onResLoaded() {
    auto& preload = model<PreloadModel>();
    engine::ImageCache::getInstance()->addSheet(preload.getLoadPath() + ".plist");
    preload.onResLoad();
    loadNextRes();
}

void PreloadController::loadArmatures() {
    for (const auto& path : model<PreloadModel>().getListAnimations()) {
        engine::log("PreloadController::loadArmatures >>> %s", path);
        engine::ArmatureLibrary::getInstance()->loadAsync(path, guarded(&PreloadController::onArmatureLoaded));
    }
}

void PreloadController::onArmatureLoaded(float progress) {
    model<PreloadModel>().onResLoad();
    if (progress >= 1) onPreloadEnd();
}

void PreloadController::onPreloadEnd() {
    engine::log("PreloadController::onPreloadEnd");
    m_hasLoadingEnded = true;
    checkReplaceScene();
}

void PreloadController::onDelay() {
    m_hasMinimumTimePassed = true;
    checkReplaceScene();
}

void PreloadController::checkReplaceScene() {
    if (!m_hasMinimumTimePassed || !m_hasLoadingEnded) return;
    unTickAll();
    profile::isPureOfflineVersion() ? changeScene(SCENE::Offline) : dispatchEvent(EVT_ENTER_HALL);
}
