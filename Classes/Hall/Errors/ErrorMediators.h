#pragma once

#include "App/Framework/Mediator.h"
#include "Shared/Records/DialogRecords.h"

// Shows a failed request or a lost connection.
class CommonErrorMediator : public Mediator {
public:
    static constexpr auto NAME = "CommonErrorMediator";

    CommonErrorMediator();

private:
    void onError(const CommonError& error);
};

// Shows why the player could not sit down at a table, or could not play on.
class GameErrorMediator : public Mediator {
public:
    static constexpr auto NAME = "GameErrorMediator";

    GameErrorMediator();

private:
    void matchTableError(MatchTableError error);
    void onMoneyNotEnough();
};

// Shows the game server's notices.
class GameServerMediator : public Mediator {
public:
    static constexpr auto NAME = "GameServerMediator";

    GameServerMediator();
};
