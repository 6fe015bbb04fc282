/*
 * Removes claimed or melded tiles from a seat's lists and collects the tile ids of its kongs.
 */
#include "ChangSha/Rules/SeatTiles.h"

#include "ChangSha/Rules/TileFunctions.h"

void SeatTiles::deleteHandTiles(int tile, int count) {
    for (int i = 0; i < count; ++i) game::removeFirst(hand, tile);
}

void SeatTiles::deletePong(int tile) {
    game::removeFirst(pongs, tile);
}

void SeatTiles::deleteKong(int tile) {
    const auto kong = std::ranges::find(kongs, tile, &QYCSTILEPATTERNITEM::tile);
    if (kong != kongs.end()) kongs.erase(kong);
}

void SeatTiles::deleteOut(int tile) {
    const auto latest = std::find(outs.rbegin(), outs.rend(), tile);
    // base() points one past the element of a reverse iterator, so stepping on first lands on the
    // found discard: removing 4 from 4, 7, 4 leaves 4, 7.
    if (latest != outs.rend()) outs.erase(std::next(latest).base());
}

std::vector<int> SeatTiles::kongTiles() const {
    std::vector<int> tiles;
    for (const auto& kong : kongs) tiles.push_back(kong.tile);
    return tiles;
}

std::vector<int> SeatTiles::kongTiles(CS_KONG_TYPE type) const {
    std::vector<int> tiles;
    for (const auto& kong : kongs) {
        if (kong.kongType == type) tiles.push_back(kong.tile);
    }
    return tiles;
}
