/*
 * Fills the shared seat layer with TileHandIn hands, the type on which both casts below rest; a
 * seat without a hand is skipped.
 */
#include "Game/View/SeatTiles/RoleTilesLayer.h"

#include "Game/View/SeatTiles/TileHandIn.h"

RoleTilesLayer::RoleTilesLayer(int seatTotal, PLAY_TYPE playType) : m_playType(playType) {
    addSeats<TileHandIn, PongKongNode>(seatTotal);
}

void RoleTilesLayer::updateShowReady(int seat) {
    if (auto* hand = static_cast<TileHandIn*>(handOf(seat))) hand->updateHandTilesLieBack();
}

void RoleTilesLayer::updateBrightTiles(int seat) {
    if (auto* hand = static_cast<TileHandIn*>(handOf(seat))) hand->updateBrightTiles();
}
