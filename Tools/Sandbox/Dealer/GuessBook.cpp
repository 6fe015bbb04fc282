/*
 * Sells and settles a bet that the player's starting hands will show a chosen pattern. A bet is
 * paid for in advance for a number of games, and each call of settle() uses up one of them,
 * measures the hand and pays out if it won. The two counters m_games and m_gamesSettled tell
 * whether a bet is running: while they are equal there is none.
 */
#include "Tools/Sandbox/Dealer/GuessBook.h"

#include <algorithm>
#include <map>

#include "ChangSha/Rules/TileFunctions.h"
#include "Shared/Records/GuessCardsRecords.h"
#include "Tools/Sandbox/Dealer/Notices.h"
#include "Tools/Sandbox/Dealer/Table.h"

namespace sandbox {
namespace {

struct Shape {
    int pairs = 0;
    int triplets = 0;
    int longestSuit = 0;
};

// A hand holds the pattern when it has at least so many of something.
struct Pattern {
    int Shape::*measure;
    int least;
    int multiplier;
};

// By the number of the type.
const std::map<int, Pattern> kPatterns{
    {1, {&Shape::pairs, 3, 2}},        {2, {&Shape::pairs, 4, 8}},        {3, {&Shape::pairs, 5, 80}},
    {4, {&Shape::triplets, 1, 5}},     {5, {&Shape::triplets, 2, 100}},   {6, {&Shape::longestSuit, 7, 3}},
    {7, {&Shape::longestSuit, 8, 10}}, {8, {&Shape::longestSuit, 9, 50}}, {9, {&Shape::longestSuit, 10, 300}},
};
const std::vector kStakes{2, 10, 200};
const std::vector kGameCounts{1, 5, 10};

Shape shapeOf(const std::vector<int>& hand) {
    std::map<int, int> copies;
    std::map<int, int> suits;
    Shape shape;
    for (const int tile : hand) {
        ++copies[tile];
        // Every second copy makes a pair and the third a triplet, so four equal tiles count as two
        // pairs and one triplet.
        shape.pairs += copies[tile] % 2 == 0;
        shape.triplets += copies[tile] == 3;
        shape.longestSuit = std::max(shape.longestSuit, ++suits[game::suitOf(tile)]);
    }
    return shape;
}

void describe(GuessCardsItem& item, int type) {
    item.set_type(type);
    item.set_mul(kPatterns.at(type).multiplier);
}

}  // namespace

void GuessBook::sendOffer() {
    NTFGuessCardsList offer;
    for (const auto& [type, pattern] : kPatterns) describe(*offer.add_items(), type);
    append(offer.mutable_nums(), kStakes);
    append(offer.mutable_totallist(), kGameCounts);
    m_table.sendToAll(MsgId::NTFGuessCardsList, offer);
}

int GuessBook::place(const REQGuessCards& request) {
    // One bet at a time: a new one is taken only when all games of the last are settled.
    if (m_gamesSettled < m_games) return static_cast<int>(GUESS_RESULT::AlreadyGuessed);
    const LockedWorld saves(m_world);
    const bool isOnOffer = kPatterns.contains(request.type()) && std::ranges::count(kStakes, request.num()) > 0 &&
                           std::ranges::count(kGameCounts, request.totalgames()) > 0;
    Player& player = m_table.playerAt(m_table.playerSeat());
    // The tickets are taken only if type, stake and number of games are all on offer. A stake of
    // 10 over 5 games costs 50.
    if (!isOnOffer || !player.take(prop::kBeanTicket, request.num() * request.totalgames())) {
        return static_cast<int>(GUESS_RESULT::Failed);
    }
    m_type = request.type();
    m_stake = request.num();
    m_games = request.totalgames();
    m_gamesSettled = 0;
    return static_cast<int>(GUESS_RESULT::Accepted);
}

void GuessBook::settle(const std::vector<int>& startingHand) {
    // This also covers the time before the first bet, when m_type is 0 and at() would throw.
    if (m_gamesSettled == m_games) return;
    ++m_gamesSettled;
    const Pattern& pattern = kPatterns.at(m_type);
    const bool isWon = shapeOf(startingHand).*pattern.measure >= pattern.least;

    NTFGuessCards outcome;
    outcome.set_user_id(m_table.userAt(m_table.playerSeat()));
    outcome.set_result_id(isWon);
    describe(*outcome.mutable_item(), m_type);
    outcome.set_num(m_stake);
    m_table.sendToAll(MsgId::NTFGuessCards, outcome);
    // A lost game moves no money, since its stake was paid in place().
    if (!isWon) return;

    const LockedWorld saves(m_world);
    NTFMoneyChange change;
    change.set_user_id(outcome.user_id());
    change.set_money_chg(m_stake * pattern.multiplier);
    // Adds the win and reports the new balance in one step: a stake of 10 on type 2 brings 80.
    change.set_curr_money(m_table.playerAt(m_table.playerSeat()).money += change.money_chg());
    m_table.sendToAll(MsgId::NTFMoneyChange, change);
}

}  // namespace sandbox
