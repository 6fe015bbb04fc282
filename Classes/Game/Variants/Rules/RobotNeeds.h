#pragma once

#include "Game/Variants/Rules/RobotTiles.h"

// The discards that lead towards a target, and what the hand then waits for.
namespace robot {

// For each discard worth making, the tiles that are needed after it.
using NeedMap = std::map<int, Needs>;

// The tiles that complete a group of two, and those that make one with a single.
Needs tilesTurnThree(int a, int b);
Tiles tilesTurnTwo(int tile);

// Empty when the target is out of reach.
NeedMap getAllDiscard(TILE_TYPE target, const Tiles& hand, const Melds& melds);

}  // namespace robot
