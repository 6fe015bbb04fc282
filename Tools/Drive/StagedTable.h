#pragma once

#include <vector>

#include "Shared/Records/TableRecords.h"

class Driver;
class GameModelBase;

// The tile views of a table with no game behind them. Each move writes the model and sends the events as a game
// would, without asking whether it is legal. Seats are screen seats; the player has the last real seat.
class StagedTable {
public:
    using Tiles = std::vector<int>;

    // The game must be in the empty scene. Every seat gets thirteen tiles, which are not yet shown.
    StagedTable(Driver& game, PLAY_TYPE playType);

    GameModelBase& state() const;
    int realSeat(int seat) const;

    void setHand(int seat, Tiles tiles);
    void showHands();
    // Rolls nothing: shows the wall and starts the deal from it.
    void deal(int banker);
    // Gives every seat so many discards at once.
    void fillDiscards(int count);

    void draw(int seat, int tile);
    // The discard is held up until land().
    void discard(int seat, int tile);
    void land(int seat, int tile);
    // These take their tiles from the seat's hand and wait for the meld to arrive.
    void pong(int seat, int tile);
    void kong(int seat, int tile, KONG_TYPE type);
    void chow(int seat, int lowest, int claimed);
    void win(int seat, const Tiles& tiles);

private:
    void take(int seat, const Tiles& tiles);

    Driver& m_game;
    PLAY_TYPE m_playType;
};
