#pragma once

#include <vector>

#include "Engine/Core/Geometry.h"
#include "Shared/Records/TileRecords.h"

// The look of the tiles of a row.
enum class TILE_FACE_RES_TYPE { LieHand = 0, Played = 1, AsCreated = 2 };

// The text tips in the middle of the table. The numbers never leave the client.
enum class TXT_TIP_TYPE {
    Matching = 0,
    BankerFirst = 1,
    HuGeneral = 2,  // Hides itself.
    SelectMissing = 3,
    HandHuWait = 4,
    OthersChoosing = 5,
    Plain = 6,
};
using CS_TXT_TIP_TYPE = TXT_TIP_TYPE;

// The flight of one discard, or of the tiles of a kong-yao together.
struct QYDECKPLAYINFO {
    int tile = kNoTile;
    engine::Vec2 start;  // In the coordinates of the discard row.
    std::vector<int> outTiles;
    bool isMulti = false;
    std::vector<int> tiles;
};
using QYCSDECKPLAYINFO = QYDECKPLAYINFO;
