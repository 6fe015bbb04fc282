#pragma once

#include "App/Framework/SceneLayer.h"

// The first screen: the logo, and after two seconds the health advice, behind which the loading begins.
class SplashLayer : public SceneLayer {
public:
    explicit SplashLayer(std::function<void()> onFinish = {});

    void exitScene() override { exitComplete(); }

private:
    void onEnter() override;
    void onExit() override { unTickAll(); }
    void showAdvice();
    void showPicture(const std::string& file);

    RefPtr<Node> m_logoHolder;
};
