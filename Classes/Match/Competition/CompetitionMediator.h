#pragma once

#include "App/Framework/Mediator.h"
#include "Shared/Records/CompetitionRecords.h"

class CompetitionLayer;
class ParticipantInfoEnterDialog;

// The tournament hall: the list, and the dialogs that open over it.
class CompetitionMediator : public Mediator {
public:
    static constexpr auto NAME = "CompetitionMediator";

    CompetitionMediator();

    void onRegister() override;

private:
    void onShowBeyondReward(const QYBEYONDPANNELINFO& info);

    ViewSlot<CompetitionLayer> m_list;
    ViewSlot<ParticipantInfoEnterDialog> m_form;
};
