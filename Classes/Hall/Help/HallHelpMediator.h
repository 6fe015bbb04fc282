#pragma once

#include "App/Framework/Mediator.h"
#include "Shared/Records/HallRecords.h"

class HelpLayer;

// Shows the help screen, and opens the feedback page, the terms of service and the FAQ for whoever asks.
class HallHelpMediator : public Mediator {
public:
    static constexpr auto NAME = "HallHelpMediator";

    HallHelpMediator();

private:
    void showHelpLayer(std::optional<HelpPage> page);
    void onUserClick(HELP_EVENT_TYPE type);

    ViewSlot<HelpLayer> m_help;
};
