#pragma once

#include <vector>

class REQGuessCards;

namespace sandbox {

class Table;
class World;

// The side bet on the player's starting hands at one table. Stakes are paid in advance; a guess ends with the table.
class GuessBook {
public:
    GuessBook(Table& table, World& world) : m_table(table), m_world(world) {}

    void sendOffer();
    // Gives the result code of the answer.
    int place(const REQGuessCards& request);
    void settle(const std::vector<int>& startingHand);

private:
    Table& m_table;
    World& m_world;
    int m_type = 0;
    int m_stake = 0;
    int m_games = 0;
    int m_gamesSettled = 0;
};

}  // namespace sandbox
