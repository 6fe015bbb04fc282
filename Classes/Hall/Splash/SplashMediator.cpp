#include "Hall/Splash/SplashMediator.h"

#include "App/Model/Profile.h"
#include "Hall/Splash/SplashLayer.h"
#include "Hall/Update/AppUpdate.h"

void SplashMediator::onRegister() {
    m_splash.show(LAYER::Main, make<SplashLayer>());
    if (profile::isAutoUpdateEnabled()) AppUpdate::getInstance()->doAutoCheckUpdate();
}
