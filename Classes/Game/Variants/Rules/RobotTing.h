#pragma once

#include "Game/Variants/Rules/RobotTiles.h"

// How many tiles a hand lacks for each kind of hand that the robot may play for.
namespace robot {

inline constexpr int kOutOfReach = 99;

struct Ting {
    int number = kOutOfReach;  // 0 is ready, -1 complete.
    int left = 0;              // The groups for which there is not even one tile.
};

// The smallest ting number, with every target that has it, from the last kind to the plain hand.
struct ClosestTargets {
    int number = kOutOfReach;
    std::vector<TILE_TYPE> targets;
};

// The target without the demand for one suit.
TILE_TYPE shapeOf(TILE_TYPE target);
// Whether the melds leave a one-suit target open.
bool allowsOneSuit(TILE_TYPE target, const Melds& melds);

Ting tingNum(TILE_TYPE target, const Tiles& hand, const Melds& melds);
ClosestTargets minTingNum(const Tiles& hand, const Melds& melds);

}  // namespace robot
