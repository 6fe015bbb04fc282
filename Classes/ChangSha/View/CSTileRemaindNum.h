#pragma once

#include "Game/View/Tiles/TileRemaindNum.h"

using CSTileRemaindNum = TileRemaindNum;
