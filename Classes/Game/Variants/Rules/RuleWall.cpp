/*
 * Builds a repeatable wall from a seed and hands tiles out from the front of a stored wall, which
 * shrinks with each draw until kNoTile is returned.
 */
#include "Game/Variants/Rules/RuleWall.h"

#include <cstdlib>

#include "ChangSha/Rules/TileFunctions.h"
#include "Shared/Records/TileRecords.h"

std::vector<int> RuleShuffle::getWallTileIds() const {
    std::vector<int> wall;
    for (int copy = 0; copy < game::kCopies; ++copy)
        wall.insert(wall.end(), game::kNumberTiles.begin(), game::kNumberTiles.end());

    // The state that srand48 would set, kept here so that the process's own generator is left alone.
    unsigned short state[] = {0x330E, static_cast<unsigned short>(m_seed), static_cast<unsigned short>(m_seed >> 16)};
    // The walk order and the one random number for each place fix the wall for a seed; changing
    // either gives other walls for the same seed.
    for (int& tile : wall) std::swap(tile, wall[nrand48(state) % wall.size()]);
    return wall;
}

std::map<int, std::vector<int>> RuleShuffle::getTileIds() const {
    std::map<int, std::vector<int>> piles;
    int dealt = 0;
    for (const int tile : getWallTileIds()) piles[dealt++ % kMaxSeats].push_back(tile);
    return piles;
}

std::vector<int> RuleGrab::getGrabTiles(bool isBanker) {
    std::vector<int> hand;
    // An emptied wall ends the deal early, so the hand can come out short.
    for (int left = isBanker ? 14 : 13; left > 0 && !isGrabOver(); --left) hand.push_back(getGrabTileId());
    return hand;
}

int RuleGrab::getGrabTileId() {
    if (isGrabOver()) return kNoTile;
    const int tile = m_wall.front();
    m_wall.erase(m_wall.begin());
    return tile;
}

int RuleGrab::getGrabChick(int tile) {
    // Faces count from 0: a nine is face 8, and (8 + 1) % 9 is 0.
    return tile == kNoTile ? kNoTile : game::tileOf(game::suitOf(tile), (game::faceOf(tile) + 1) % game::kFaces);
}
