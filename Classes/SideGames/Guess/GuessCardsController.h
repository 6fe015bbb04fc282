#pragma once

#include "App/Framework/Controller.h"
#include "Shared/Records/GuessCardsRecords.h"

// Sends a guess at the next starting hand, and charges its bean tickets once the server has accepted it.
class GuessCardsController : public Controller {
public:
    static constexpr auto NAME = "GuessCardsController";

    GuessCardsController();

private:
    void onGuess(const QYNEXTGUESSCARD& guess);
    void onGuessCommitted(GUESS_RESULT result);
    void onGuessCheck();

    QYNEXTGUESSCARD m_sent;
};
