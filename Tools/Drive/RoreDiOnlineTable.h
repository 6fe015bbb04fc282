#pragma once

#include <memory>

#include "Tools/Drive/Driver.h"
#include "Tools/Sandbox/Dealer/RoreDiTable.h"

// The player at an online RoreDi table of the sandbox, on real seat 1 after a robot banker. The application never
// opens such a table by itself, so this makes its channel the one of RoreDi rooms and seats the player.
class RoreDiOnlineTable {
public:
    static constexpr int kMySeat = 1;
    static constexpr int kBanker = 0;
    static constexpr int kPlayTime = 15;
    static constexpr int kSelectTime = 10;
    static constexpr int kSelectMissingTime = 12;

    // From the hall to the seated table. An empty wall is shuffled.
    explicit RoreDiOnlineTable(Driver& game, std::vector<int> wall = {});
    ~RoreDiOnlineTable();

    // The table as the server has it.
    sandbox::RoreDiTable* operator->() const { return m_table.get(); }

    // Deals, and waits until the banker's turn has begun.
    void startHand() const;
    // Lets the server play the player's hand as well, to the result.
    void playToResult() const;

private:
    Driver& m_game;
    std::unique_ptr<sandbox::RoreDiTable> m_table;
};

// A wall that deals these tiles first, in this order, and then every other tile in ascending order.
std::vector<int> stackedRoreDiWall(const std::vector<int>& front);

// The banker's first discard is the only loose tile of its hand; the player holds the other three.
inline constexpr int kClaimedTile = 0x14;  // Five of bamboo.
std::vector<int> claimedDiscardWall();
