#pragma once

#include "App/Framework/Mediator.h"
#include "Shared/Records/GuessCardsRecords.h"

class GuessCardAwardDialog;
class GuessCardsLayer;

// Keeps the guess panel for as long as the table is shown, and announces a win.
class GuessCardsMediator : public Mediator {
public:
    static constexpr auto NAME = "GuessCardsMediator";

    GuessCardsMediator();

    void onRegister() override;

private:
    GuessCardsLayer& panel();
    void onOutcome(const QYGUESSCARDS& outcome);
    void onImageSaved(bool isSaved);
    void onRemoveAwardDialog() { m_award.remove(); }

    ViewSlot<GuessCardsLayer> m_panel;
    ViewSlot<GuessCardAwardDialog> m_award;
};
