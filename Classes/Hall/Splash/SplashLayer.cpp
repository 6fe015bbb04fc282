#include "Hall/Splash/SplashLayer.h"

#include "Shared/Events/HallEvents.h"

namespace {

constexpr float kLogoTime = 2;

}  // namespace

SplashLayer::SplashLayer(std::function<void()> onFinish) : SceneLayer(std::move(onFinish)) {
    add(nineSlice("bg/bg_ffffff.png", WindowUtil::sizeDevice), {.at = getCenter()});
    m_logoHolder = add(make<Node>(WindowUtil::sizeDevice));
}

void SplashLayer::onEnter() {
    tickOnce(&SplashLayer::showAdvice, kLogoTime);
    showPicture("logo/logo_icon.png");
}

void SplashLayer::showAdvice() {
    dispatchEvent(EVT_PRELOAD);
    showPicture("logo/logo_advice_text.png");
}

void SplashLayer::showPicture(const std::string& file) {
    m_logoHolder->removeAllChildren();
    m_logoHolder->add(sprite(file), {.at = getCenter(), .scale = WindowUtil::scaleFit});
}
