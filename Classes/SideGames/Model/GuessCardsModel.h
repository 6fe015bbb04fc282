#pragma once

#include "App/Framework/Model.h"
#include "Shared/Records/GuessCardsRecords.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

// The side bet on the next starting hand: the patterns on offer, the guess that is running, and the free guesses.
class GuessCardsModel : public Model {
public:
    static constexpr auto NAME = "GuessCardsModel";

    GuessCardsModel() : Model(NAME) {}

    void reset() override;

    // Takes the server's offers, without unknown patterns, and its view of the running guess.
    void updateData(const std::vector<QYGUESSCARDS>& items, const QYNEXTGUESSCARD& next);
    bool isValid() const { return !m_offers.empty(); }
    // Goes round the offers in the order of their types, from a random start; an empty record without offers.
    QYGUESSCARDS getNextGuess();
    // The offer of a pattern, or an empty record.
    QYGUESSCARDS getGuessData(GUESS_CARDS_TYPE type) const;
    // `kNoGuessMul` for a pattern that is not on offer.
    int getMulByGuessType(GUESS_CARDS_TYPE type) const;

    // A pattern as the game knows it, whether on offer or not; an empty record for an unknown one.
    static QYGUESSCARDS getGuessInfo(GUESS_CARDS_TYPE type);
    static std::string getNameByGuessType(GUESS_CARDS_TYPE type) { return getGuessInfo(type).name; }

    const QYNEXTGUESSCARD& getNextGuessCard() const { return m_nextGuess; }
    // Stores a guess ahead of the server's answer; `withdrawGuess` takes it back after a refusal.
    void setNextGuessCard(QYNEXTGUESSCARD guess);
    void withdrawGuess();
    // Whether a placed guess still has games to run.
    bool isShowGuessedTip() const;
    // Counts a settled game.
    void updateGurGuessGame();

    int getFreeCntLeft() const { return m_freeCntLeft; }
    void setFreeCntLeft(int count) { m_freeCntLeft = count; }
    int getFreeCntUsed() const { return m_freeCntUsed; }
    void setFreeCntUsed(int count) { m_freeCntUsed = count; }
    GUESS_FREE_STATUS getFreeStatus() const;
    // While free guesses are left, an offer's first stake for its first number of games costs nothing.
    bool isFreeGuess(GUESS_CARDS_TYPE type, int num, int total) const;

private:
    std::map<GUESS_CARDS_TYPE, QYGUESSCARDS> m_offers;
    std::size_t m_cursor = 0;
    QYNEXTGUESSCARD m_nextGuess;
    std::optional<QYNEXTGUESSCARD> m_earlierGuess;
    int m_freeCntLeft = 0;
    int m_freeCntUsed = 0;
};
