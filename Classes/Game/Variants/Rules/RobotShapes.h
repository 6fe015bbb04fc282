#pragma once

#include "Game/Variants/Rules/RobotTiles.h"

// Further questions about the shape of a hand, on which no decision rests at present.
namespace robot {

Tiles mapToVector(const Counts& counts);
// Whether every three consecutive entries are a triplet or an ascending run.
bool isAllThree(const Tiles& tiles);
// Whether the tile forms a run with the kinds next to it.
bool isInSequence(const Tiles& tiles, int tile);
// The stretches of three or more consecutive kinds.
std::vector<QYSEQUENCE> SequenceCard(const Tiles& tiles);
// The pairs that the hand lacks to wait for seven.
int countTing7Pairs(const Tiles& hand);

// Whether the tiles are sets and one pair; with `spare`, after one more tile of free choice. testPHu and isTing3
// write the counts to the log first.
bool isTing2(const Counts& counts, bool spare);
bool testPHu(const Counts& counts);
// The same, and appends the tiles that the spare can stand for.
bool isTing3(const Counts& counts, Tiles& waits, bool spare);

}  // namespace robot
