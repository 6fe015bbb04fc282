#pragma once

#include "ChangSha/Mediator/CSGameMediator.h"
#include "Game/Mediator/GameMediator.h"

// The table of a tournament under any rules but Changsha.
class CompetitionGameMediator : public GameMediator {
public:
    static constexpr auto NAME = "CompetitionGameMediator";

    CompetitionGameMediator() : GameMediator(NAME) {}

    void onRegister() override;
};

// The Changsha table of a tournament.
class CSCompetitionGameMediator : public CSGameMediator {
public:
    static constexpr auto NAME = "CSCompetitionGameMediator";

    CSCompetitionGameMediator() : CSGameMediator(NAME) {}

    void onRegister() override;
};
