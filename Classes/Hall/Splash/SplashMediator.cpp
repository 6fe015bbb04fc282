#include "Hall/Splash/SplashMediator.h"

#include "Hall/Splash/SplashLayer.h"

void SplashMediator::onRegister() {
    m_splash.show(LAYER::Main, make<SplashLayer>());
}
