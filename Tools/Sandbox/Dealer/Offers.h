#pragma once

#include <map>
#include <vector>

#include "ChangSha/Rules/SeatTiles.h"

namespace sandbox {

using Tiles = std::vector<int>;

// What the server may let a seat do, by its number on the wire.
enum class Token {
    Discard = 1,
    Draw = 2,
    Win = 3,
    Pong = 4,
    Kong = 5,
    Chow = 6,
    Pass = 7,
    HandWin = 8,
    KongYao = 9,
    HaiDi = 11
};

// The tokens granted to one seat, each with the tiles that it may be used on.
using Offer = std::map<Token, Tiles>;

struct Move {
    Token kind = Token::Pass;
    int tile = kNoTile;
    int lowest = kNoTile;  // Of a chow.
};

bool winsWith(const SeatTiles& seat, int tile, bool selfDrawn);
bool isReady(const SeatTiles& seat);

// Lays the kong out and tells its kind. A claimed tile is not in the hand.
KONG_TYPE makeKong(SeatTiles& seat, int tile, bool isClaimed);

// The kongs that the seat may make of its own tiles, or of a discard. Only one that leaves it ready may be shaken.
void offerKongs(Offer& offer, const SeatTiles& seat, int discard = kNoTile);

bool allows(const Offer& offer, const Move& move, const SeatTiles& seat);
// Higher claims on a discard go first.
int rankOf(Token claim);
// What a robot does: it takes whatever is offered, and discards towards a ready hand.
Move robotMove(const Offer& offer, const SeatTiles& seat);

}  // namespace sandbox
