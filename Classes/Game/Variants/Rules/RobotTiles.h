#pragma once

#include <map>
#include <vector>

#include "ChangSha/Rules/TileFunctions.h"
#include "Shared/Records/GameRuleRecords.h"
#include "Shared/Records/RobotRecords.h"

// The tile lists of the RoreDi-family robot, and the ways to split a hand into groups.
namespace robot {

using Tiles = std::vector<int>;
using Needs = std::vector<QYNEEDTILE>;
using Counts = std::map<int, int>;

// A seat's exposed sets, one tile for each.
struct Melds {
    Tiles kongs;
    Tiles pongs;

    int count() const { return static_cast<int>(kongs.size() + pongs.size()); }
    bool isOfOneSuit() const;
    Melds ofSuit(int suit) const;
};

HU_TYPE typeTileToHu(TILE_TYPE target);

constexpr bool isSequence(int a, int b, int c) {
    return game::suitOf(a) == game::suitOf(c) && b == a + 1 && c == a + 2;
}
constexpr bool canBeSequence(int a, int b) {
    return game::suitOf(a) == game::suitOf(b) && a != b && a - b <= 2 && b - a <= 2;
}

Tiles joined(Tiles front, const Tiles& back, int copies = 1);
// The list without one copy for each tile of `removed`.
Tiles getSubVector(Tiles tiles, const Tiles& removed);
Tiles getTilesBySuit(Tiles tiles, int suit);
Tiles eraseTilesBySuit(const Tiles& tiles, int suit);
// Ascending, without what is not of the three suits.
Tiles sortCards(Tiles tiles);
// One entry for each tile, ascending; claimable if any of its entries was.
Needs eraseRepet(const Needs& needs);

Counts tileIdMapNum(const Tiles& tiles);
Tiles groupToVec(const QYALLGROUP& group);
// The kinds held exactly so often, ascending.
Tiles tilesHeld(const Tiles& tiles, int copies);
// The tiles held once that have no neighbour within two faces, ascending.
Tiles singleTiles(const Tiles& tiles);

// Every choice of `count` elements, or of `count` consecutive couples, in the order of their positions.
std::vector<Tiles> getNumberComb(const Tiles& tiles, int count);
std::vector<Tiles> getTwoComb(const Tiles& couples, int count);
// Every split of the tiles, some more than once. Tiles that join no group are left out.
std::vector<QYALLGROUP> getAllComb(const Tiles& tiles);

}  // namespace robot
