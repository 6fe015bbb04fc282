#pragma once

#include "Game/View/Table/DirectionCountTime.h"
#include "Shared/Records/TileRecords.h"

// The compass of the Changsha table, which always seats four.
struct CSDirectionCountTime : DirectionCountTime {
    CSDirectionCountTime() : DirectionCountTime(kMaxSeats) {}
};

using CSDirectionSet = DirectionSet;
