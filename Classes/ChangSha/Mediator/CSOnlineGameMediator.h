#pragma once

#include "ChangSha/Mediator/CSGameMediator.h"

// The Changsha table of a matched room.
class CSOnlineGameMediator : public CSGameMediator {
public:
    static constexpr auto NAME = "CSOnlineGameMediator";

    CSOnlineGameMediator() : CSGameMediator(NAME) {}

    void onRegister() override;

protected:
    void onMenuClick(MENU menu) override;
};
