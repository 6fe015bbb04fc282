#pragma once

#include "Engine/Core/Geometry.h"
#include "Shared/Records/TableRecords.h"

// A direction is the side of the screen on which tiles lie: one of the four SEAT numbers.

constexpr bool isDirection(int dir) {
    return dir >= SEAT::Self && dir <= SEAT::Left;
}

// Whether rows on that side run up and down the screen.
constexpr bool isSideways(int dir) {
    return dir == SEAT::Right || dir == SEAT::Left;
}

// The last seat of three sits on the left, and the other seat of two sits opposite.
constexpr int directionOfSeat(int seat, int seatTotal) {
    if (seatTotal == 3 && seat == 2) return SEAT::Left;
    return seatTotal == 2 && seat == 1 ? SEAT::Opposite : seat;
}

// The way in which a row grows on that side: from its owner's left to its owner's right.
constexpr engine::Vec2 rowHeading(int dir) {
    switch (dir) {
        case SEAT::Self: return {1, 0};
        case SEAT::Right: return {0, 1};
        case SEAT::Opposite: return {-1, 0};
        case SEAT::Left: return {0, -1};
        default: return {};
    }
}

// How much of a row on that side something of this size takes.
constexpr float lengthAlong(int dir, engine::Size size) {
    return isSideways(dir) ? size.height : size.width;
}

// The step between the lying tiles of a meld.
constexpr float meldTileDistance(int dir) {
    if (dir == SEAT::Self) return 62;
    return isSideways(dir) ? 34 : 37.7f;
}

// The step between the tiles of a discard row.
constexpr float playedTileDistance(int dir) {
    return isSideways(dir) ? 34 : 37.7f;
}
