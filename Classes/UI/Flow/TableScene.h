#pragma once

#include "App/Framework/SceneStage.h"

// Whether the player is at an online table of any kind, where dialogs take their compact form.
inline bool isTableScene() {
    const SCENE scene = currentScene();
    return scene == SCENE::Game || scene == SCENE::PrivyGame || scene == SCENE::CompetitionGame;
}
