#pragma once

#include "App/Framework/SceneLayer.h"

// The hall's picture, stretched over the window.
RefPtr<Sprite> hallBackground();

// The background of every scene that has the navigation bars. It takes the back key when nothing above it does.
class HallLayer : public SceneLayer {
public:
    explicit HallLayer(std::function<void()> onFinish = {});

    void exitScene() override { exitComplete(); }

protected:
    bool onKeyReleased(Key key) override;

private:
    static void onKeyBack();
};
