#pragma once

#include "App/Framework/Prelude.h"
#include "Shared/Records/Basics.h"

// Leaves a screen gracefully: sends NTF_SCENE_EXIT, gives the views half a second to slide out, then changes the scene.
// A mediator keeps one as a member; the change is called off when it goes, and a second start begins the wait again.
class DelayedSceneChange : public TimeTick {
public:
    void start(SCENE scene);

private:
    void delayExit();

    SCENE m_scene = SCENE::None;
};
