/*
 * Keeps the offers in a map sorted by pattern, with a cursor that `getNextGuess` moves round it.
 * The running guess is stored beside them, together with the one it replaced, so that a refused
 * guess can be undone. Names come from a fixed table, which also decides which patterns are
 * accepted.
 */
#include "SideGames/Model/GuessCardsModel.h"

#include "Engine/Core/Random.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

namespace {

struct Pattern {
    GUESS_CARDS_TYPE type;
    const char* name;
};

constexpr std::array<Pattern, 9> kPatterns{{
    {GUESS_CARDS_TYPE::ThreePairs, "3个对子"},
    {GUESS_CARDS_TYPE::FourPairs, "4个对子"},
    {GUESS_CARDS_TYPE::FivePairs, "5个对子"},
    {GUESS_CARDS_TYPE::OneTriplet, "1个刻子"},
    {GUESS_CARDS_TYPE::TwoTriplets, "2个刻子"},
    {GUESS_CARDS_TYPE::SevenOfASuit, "7张同花色"},
    {GUESS_CARDS_TYPE::EightOfASuit, "8张同花色"},
    {GUESS_CARDS_TYPE::NineOfASuit, "9张同花色"},
    {GUESS_CARDS_TYPE::TenOfASuit, "10张同花色"},
}};

bool startsWith(const std::vector<int>& choices, int choice) {
    return !choices.empty() && choices.front() == choice;
}

}  // namespace

void GuessCardsModel::reset() {
    m_offers.clear();
    m_cursor = 0;
}

void GuessCardsModel::updateData(const std::vector<QYGUESSCARDS>& items, const QYNEXTGUESSCARD& next) {
    // Clears only the offers and the cursor; the free counts stay, and the running guess is
    // replaced just below.
    reset();
    m_nextGuess = next;
    m_nextGuess.name = getNameByGuessType(next.type);
    // The server's view is now the base, so a later `withdrawGuess` must not bring back an older
    // guess.
    m_earlierGuess.reset();

    for (QYGUESSCARDS offer : items) {
        const QYGUESSCARDS pattern = getGuessInfo(offer.type);
        if (pattern.type == GUESS_CARDS_TYPE::None) continue;
        offer.name = pattern.name;
        offer.text = pattern.text;
        // If a pattern comes twice, the first offer stays.
        m_offers.try_emplace(pattern.type, std::move(offer));
    }
    // Without offers the upper bound would be -1, so no start is drawn.
    if (isValid()) {
        m_cursor = static_cast<std::size_t>(engine::Random::between(0, static_cast<int>(m_offers.size()) - 1));
    }
}

QYGUESSCARDS GuessCardsModel::getNextGuess() {
    if (!isValid()) return {};
    const auto offer = std::next(m_offers.begin(), static_cast<std::ptrdiff_t>(m_cursor));
    // With three offers and the cursor at 2, the third is returned and the cursor goes back to 0.
    m_cursor = (m_cursor + 1) % m_offers.size();
    return offer->second;
}

QYGUESSCARDS GuessCardsModel::getGuessData(GUESS_CARDS_TYPE type) const {
    const auto offer = m_offers.find(type);
    return offer != m_offers.end() ? offer->second : QYGUESSCARDS{};
}

int GuessCardsModel::getMulByGuessType(GUESS_CARDS_TYPE type) const {
    const auto offer = m_offers.find(type);
    return offer != m_offers.end() ? offer->second.mul : kNoGuessMul;
}

QYGUESSCARDS GuessCardsModel::getGuessInfo(GUESS_CARDS_TYPE type) {
    QYGUESSCARDS info;
    const auto pattern = std::ranges::find(kPatterns, type, &Pattern::type);
    if (pattern != kPatterns.end()) {
        info.type = type;
        info.name = pattern->name;
    }
    return info;
}

void GuessCardsModel::setNextGuessCard(QYNEXTGUESSCARD guess) {
    // Only one step is remembered: a second guess stored before a refusal overwrites the earlier
    // one.
    m_earlierGuess = std::exchange(m_nextGuess, std::move(guess));
}

void GuessCardsModel::withdrawGuess() {
    // Emptying the earlier guess makes a second withdrawal do nothing.
    if (m_earlierGuess) m_nextGuess = *std::exchange(m_earlierGuess, std::nullopt);
}

bool GuessCardsModel::isShowGuessedTip() const {
    // A guess for 3 games shows at 2 settled games and no longer at 3.
    return m_nextGuess.type != GUESS_CARDS_TYPE::None && m_nextGuess.guessed < m_nextGuess.total;
}

void GuessCardsModel::updateGurGuessGame() {
    if (m_nextGuess.type != GUESS_CARDS_TYPE::None) ++m_nextGuess.guessed;
}

GUESS_FREE_STATUS GuessCardsModel::getFreeStatus() const {
    if (m_freeCntLeft < 1) return GUESS_FREE_STATUS::None;
    // With free guesses left, the first is `Forced`; once one has been used, the rest are
    // `Optional`.
    return m_freeCntUsed == 0 ? GUESS_FREE_STATUS::Forced : GUESS_FREE_STATUS::Optional;
}

bool GuessCardsModel::isFreeGuess(GUESS_CARDS_TYPE type, int num, int total) const {
    const QYGUESSCARDS offer = getGuessData(type);
    // With stakes 10 and 20 on offer, only 10 can be free, and only with the first number of
    // games. An empty list matches nothing.
    return getFreeStatus() != GUESS_FREE_STATUS::None && startsWith(offer.nums, num) && startsWith(offer.totals, total);
}
