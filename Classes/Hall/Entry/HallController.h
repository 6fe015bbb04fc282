#pragma once

#include "App/Framework/Controller.h"

// Brings the player to the hall, with or without a new login.
class HallController : public Controller {
public:
    static constexpr auto NAME = "HallController";

    HallController();

private:
    void onEnterHall();
};
