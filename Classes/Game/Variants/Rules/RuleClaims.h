#pragma once

#include "ChangSha/Rules/TileFunctions.h"
#include "Shared/Records/TileRecords.h"

// Which kong a concealed hand allows.
struct RuleKong {
    static bool isKong(const std::vector<int>& hand, int tile) { return game::countOf(hand, tile) == 3; }
    // Every four of a kind, in the order of the hand.
    static QYKONG isStuffyKong(const std::vector<int>& hand);
    static QYKONG getKong(const std::vector<int>& hand, const QYTILEDATA& offered);
};

// Whether a discard can be ponged.
struct RulePong {
    static bool isPong(const std::vector<int>& hand, int tile) { return game::countOf(hand, tile) >= 2; }
};
