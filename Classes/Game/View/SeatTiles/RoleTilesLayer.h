#pragma once

#include "Game/View/SeatTiles/RoleTilesLayerBase.h"

// The seats' tiles at the two-player and RoreDi-family tables.
class RoleTilesLayer : public RoleTilesLayerBase {
public:
    RoleTilesLayer(int seatTotal, PLAY_TYPE playType);

    // The seat has declared a ready hand and lays its tiles face down.
    void updateShowReady(int seat);
    void updateBrightTiles(int seat);

protected:
    TableVoices voices() const override { return genericVoices(m_playType); }

private:
    PLAY_TYPE m_playType;
};
