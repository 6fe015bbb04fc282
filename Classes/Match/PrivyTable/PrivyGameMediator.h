#pragma once

#include "ChangSha/Mediator/CSGameMediator.h"
#include "Game/Mediator/GameMediator.h"

// The table of a private room under any rules but Changsha.
class PrivyGameMediator : public GameMediator {
public:
    static constexpr auto NAME = "PrivyGameMediator";

    PrivyGameMediator() : GameMediator(NAME) {}

    void onRegister() override;

protected:
    void onMenuClick(MENU menu) override;
};

// The Changsha table of a private room.
class CSPrivyGameMediator : public CSGameMediator {
public:
    static constexpr auto NAME = "CSPrivyGameMediator";

    CSPrivyGameMediator() : CSGameMediator(NAME) {}

    void onRegister() override;

protected:
    void onMenuClick(MENU menu) override;
};
