#pragma once

#include <map>
#include <vector>

#include "Shared/Records/TileRecords.h"

// The kind of hand that a robot of the RoreDi family plays for. The numbers are not those of HU_TYPE.
enum class TILE_TYPE {
    None = -1,
    Plain = 0,
    AllPongs = 1,
    SevenPairs = 2,
    OneSuit = 3,
    OneSuitAllPongs = 4,
    DragonSevenPairs = 5,
    OneSuitSevenPairs = 6,
    OneSuitDragonSevenPairs = 7,
};

// What a kong has to do with the tile that a robot is offered.
enum class KONG_STATE {
    None = -1,
    AfterKong = 0,  // The discarder has just made a kong.
    Robbable = 1,   // The tile is being added to a pong.
};

// One way to split a hand into groups.
struct QYALLGROUP {
    std::vector<int> triplets;   // One tile for each.
    std::vector<int> sequences;  // Three tiles for each.
    std::vector<int> partials;   // Two tiles for each, one or two faces apart.
    std::vector<int> pairs;      // One tile for each.

    bool operator==(const QYALLGROUP&) const = default;
};

// A stretch of consecutive tile kinds in a hand.
struct QYSEQUENCE {
    std::vector<int> tiles;          // With all their copies, ascending.
    int length = 0;                  // The number of kinds.
    std::map<int, int> pairOffsets;  // For each kind held exactly twice, how many tiles come before it.
};

// A tile that a hand waits for.
struct QYNEEDTILE {
    int tileId = kNoTile;
    bool claimable = false;  // Another seat's discard may bring it too.

    bool operator==(const QYNEEDTILE&) const = default;
};

// The ways on from one split of a hand; the three lists run in parallel.
struct QYTILETYPE {
    QYALLGROUP group;
    std::vector<std::vector<int>> keptSets;
    std::vector<std::vector<int>> discardSets;
    std::vector<std::vector<QYNEEDTILE>> needSets;
};
