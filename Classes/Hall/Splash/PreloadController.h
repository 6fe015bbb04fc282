#pragma once

#include "App/Framework/Controller.h"

// Loads the shared sheets and animations behind the splash, and ends the splash when they are there and its minimum
// time has passed.
class PreloadController : public Controller {
public:
    static constexpr auto NAME = "PreloadController";

    PreloadController();

private:
    void onPreload();
    void onPreloadBegin();
    void loadNextRes();
    void onResLoaded();
    void loadArmatures();
    void onArmatureLoaded(float progress);
    void onPreloadEnd();
    void onDelay();
    void checkReplaceScene();

    bool m_hasMinimumTimePassed = false;
    bool m_hasLoadingEnded = false;
};
