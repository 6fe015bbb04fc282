#pragma once

#include "Game/Variants/Rules/RobotTiles.h"

// The robot's choice of a discard, by its chance of success and its danger of feeding another seat.
namespace robot {

// With this many tiles left in the wall, or fewer, the hand is late and the discards are watched more closely.
inline constexpr int kLateWall = 34;

// What lies open on the table, by seat.
struct OpenTiles {
    using BySeat = std::map<int, Tiles>;

    int seatCount = kMaxSeats;
    BySeat allPongs;
    BySeat allKongs;
    BySeat allOutTiles;
    BySeat firstFiveDiscards;
    BySeat firstOfSuit;

    // A table at which every seat is listed and nothing has been played.
    static OpenTiles untouched(int seatCount);
    Melds meldsOf(int seat) const;
    // An estimate, which counts the tile just drawn.
    int getWallRemain() const;
};

// A discard with the target that it serves.
struct Play {
    int tile = kNoTile;
    double chance = 0;
    TILE_TYPE target = TILE_TYPE::None;
};

// From 0, safe, to 10, nothing known.
int countRisk(int tile, int seat, const OpenTiles& table);
// Without a better idea the first tile of the hand goes.
Play searchBestPlay(const QYHANDTILES& hand, const OpenTiles& table);

}  // namespace robot
