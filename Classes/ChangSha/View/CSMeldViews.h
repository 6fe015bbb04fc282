#pragma once

#include "UI/Tiles/MeldViews.h"

// Changsha melds differ from the others only in that a tile added to a pong lies face up.

using CSTilePong = TilePong;
using CSTileChow = TileChow;
using CSTileTwo = TileTwo;

class CSTileKong : public TileKong {
public:
    explicit CSTileKong(const QYCSTILEPLAY& play) : TileKong(play, AddedTile::FaceUp) {}
};

class CSTileThree : public TileThree {
public:
    explicit CSTileThree(const QYCSTILEPLAY& play) : TileThree(play, AddedTile::FaceUp) {}
};

inline constexpr MeldStyle kChangShaMelds{MeldStyle::factory<CSTileKong>, MeldStyle::factory<CSTileThree>,
                                          AddedTile::FaceUp, false};

// How long the tiles of a start-of-hand win lie open.
inline constexpr float kHandHuShowTime = 1.5f;
