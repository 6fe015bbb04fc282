#pragma once

#include "App/Framework/Mediator.h"
#include "Shared/Records/DuelRecords.h"

class DuelMatchMoneyLackDialog;

// Shows the relive-card offer at a duel table and keeps its count of cards up to date.
class DuelMatchMoneyLackMediator : public Mediator {
public:
    static constexpr auto NAME = "DuelMatchMoneyLackMediator";

    DuelMatchMoneyLackMediator();

private:
    void onMoneyLack(RELIVE_DIALOG request);
    void updateCards();

    ViewSlot<DuelMatchMoneyLackDialog> m_dialog;
};
