#pragma once

#include "App/Framework/Mediator.h"

class SplashLayer;

// Puts the splash on screen. The splash draws no progress, so there is nothing to hear.
class SplashMediator : public Mediator {
public:
    static constexpr auto NAME = "SplashMediator";

    SplashMediator() : Mediator(NAME) {}

    void onRegister() override;

private:
    ViewSlot<SplashLayer> m_splash;
};
