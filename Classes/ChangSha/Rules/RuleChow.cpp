/*
 * Tries the three runs that could hold the tile: with 3, 4, 6 and 7 in hand, 5 gives 3-4-5, 4-5-6
 * and 5-6-7.
 */
#include "ChangSha/Rules/RuleChow.h"

#include "ChangSha/Rules/TileFunctions.h"

std::vector<std::vector<int>> RuleChow::getChowTileSets(const std::vector<int>& hand, int tile) {
    const auto has = [&](int wanted) { return wanted == tile || game::contains(hand, wanted); };
    std::vector<std::vector<int>> runs;
    for (int lowest = tile - 2; lowest <= tile; ++lowest) {
        if (has(lowest) && has(lowest + 1) && has(lowest + 2)) runs.push_back({lowest, lowest + 1, lowest + 2});
    }
    return runs;
}
