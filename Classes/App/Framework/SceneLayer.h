#pragma once

#include <utility>

#include "App/Framework/View.h"

// A full-screen view that tells its owner, at most once, that it has finished.
class SceneLayer : public Layer {
public:
    virtual void exitScene() = 0;

protected:
    explicit SceneLayer(std::function<void()> onFinish) : m_onFinish(std::move(onFinish)) {}

    void exitComplete() {
        if (const auto onFinish = std::exchange(m_onFinish, nullptr)) onFinish();
    }

private:
    std::function<void()> m_onFinish;
};
