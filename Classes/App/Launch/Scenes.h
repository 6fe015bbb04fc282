#pragma once

#include "App/Framework/SceneStage.h"

// The scene of that number; the current play type picks between the Changsha tables and the generic ones. Null for a
// number that is no scene.
RefPtr<SceneCommon> createScene(SCENE scene);
