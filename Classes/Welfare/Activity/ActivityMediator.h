#pragma once

#include "App/Framework/Mediator.h"

// Opens the activity list and web pages. Both take themselves away.
class ActivityMediator : public Mediator {
public:
    static constexpr auto NAME = "ActivityMediator";

    ActivityMediator();
};
