#pragma once

#include "UI/Tiles/MeldViews.h"

// The tiles of a pong or kong fly together at the seat's meeting point, where `meld`, a child of `stage`, then appears
// and flies home. The record's seat is the direction.
void runClaimFlight(Node& stage, Node& meld, const QYTILEPLAY& play, const MeldStyle& style, Vec2 home,
                    std::function<void()> onLanded = {});

// A drawn tile drops into its place from `height` above it while it fades in.
void dropDrawnTile(Node& tile, Vec2 place, float height, std::function<void()> onLanded = {});

// The ring that pulses for ever over a winning tile.
RefPtr<Sprite> winningRing(float smallScale, float largeScale);
