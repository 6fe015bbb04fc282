#pragma once

#include "Game/Mediator/GameMediator.h"

class ResultBriefLayer;

// The table of a matched room under any rules but Changsha.
class OnlineGameMediator : public GameMediator {
public:
    static constexpr auto NAME = "OnlineGameMediator";

    OnlineGameMediator();

    void onRegister() override;
    void onRemove() override;

protected:
    void onMenuClick(MENU menu) override;

private:
    // Null while it is not on screen.
    ResultBriefLayer* brief() const;
};
