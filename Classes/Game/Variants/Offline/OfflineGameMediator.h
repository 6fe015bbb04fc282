#pragma once

#include "Game/Mediator/GameMediator.h"

// The RoreDi-family table against robots.
class OfflineGameMediator : public GameMediator {
public:
    static constexpr auto NAME = "OfflineGameMediator";

    OfflineGameMediator();

    void onRegister() override;
};
