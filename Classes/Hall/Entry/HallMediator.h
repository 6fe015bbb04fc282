#pragma once

#include "App/Framework/Mediator.h"

class HallLayer;

// Keeps the hall's background, asks before the game is quit, and starts the checks that follow an entry to the hall.
class HallMediator : public Mediator {
public:
    static constexpr auto NAME = "HallMediator";

    HallMediator();

    void onRegister() override;

private:
    ViewSlot<HallLayer> m_layer;
};
