/*
 * Carries a guess from the panel to the server and settles it when the answer comes. `m_sent`
 * remembers the guess in between, because the answer holds only a result.
 */
#include "SideGames/Guess/GuessCardsController.h"

#include "Net/Socket/Services/GameService.h"
#include "Shared/Events/GuessCardsEvents.h"
#include "Shop/Model/PropModel.h"
#include "SideGames/Model/GuessCardsModel.h"

GuessCardsController::GuessCardsController() : Controller(NAME) {
    on(EVT_GUESS_CARDS, &GuessCardsController::onGuess);
    on(NTF_GUESS_CARDS_COMMIT, &GuessCardsController::onGuessCommitted);
    on(EVT_GUESS_CARDS_CHECK, &GuessCardsController::onGuessCheck);
}

void GuessCardsController::onGuess(const QYNEXTGUESSCARD& guess) {
    const int type = static_cast<int>(guess.type);
    engine::log("GuessCardsController::onGuess >>> type=%d, num=%d", type, guess.num);
    // A guess without a kind or a stake is dropped here, before anything is sent or remembered.
    if (type <= 0 || guess.num <= 0) return;
    app->gameService->SendGuessCards(type, guess.num, guess.total);
    m_sent = guess;
}

void GuessCardsController::onGuessCommitted(GUESS_RESULT result) {
    auto& guesses = model<GuessCardsModel>();
    if (result != GUESS_RESULT::Accepted) return guesses.withdrawGuess();

    dispatchEvent(NTF_GUESS_CARDS_LIGHT);
    // Taken out as it is read, so that one guess is not charged twice.
    const QYNEXTGUESSCARD guess = std::exchange(m_sent, {});
    if (!guesses.isFreeGuess(guess.type, guess.num, guess.total)) {
        // The stake is paid for every game covered: 200 tickets over 10 games cost 2000.
        model<PropModel>().decreasePropNum(PropId::BeanTicket, guess.total * guess.num);
    }
}

void GuessCardsController::onGuessCheck() {
    if (model<GuessCardsModel>().isValid()) dispatchEvent(NTF_GUESS_CARDS_BEGIN);
}
