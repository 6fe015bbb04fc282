/*
 * Remembers the target scene and reaches it through a one-shot timer.
 */
#include "UI/Flow/DelayedSceneChange.h"

#include "App/Framework/SceneStage.h"
#include "Shared/Events/HallEvents.h"

namespace {
constexpr float kExitTime = 0.5f;
}

void DelayedSceneChange::start(SCENE scene) {
    m_scene = scene;
    // Drops a wait already running, so the time counts from the latest start.
    unTick(&DelayedSceneChange::delayExit);
    tickOnce(&DelayedSceneChange::delayExit, kExitTime);
    dispatchEvent(NTF_SCENE_EXIT);
}

void DelayedSceneChange::delayExit() {
    changeScene(m_scene);
}
