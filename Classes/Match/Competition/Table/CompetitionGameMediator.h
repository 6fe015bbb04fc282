#pragma once

#include "ChangSha/Mediator/CSGameMediator.h"

// The table of a tournament. Only Changsha tournaments are ever offered.
class CompetitionGameMediator : public CSGameMediator {
public:
    static constexpr auto NAME = "CompetitionGameMediator";

    CompetitionGameMediator() : CSGameMediator(NAME) {}

    void onRegister() override;
};
