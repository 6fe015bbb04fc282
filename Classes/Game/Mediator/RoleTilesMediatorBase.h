#pragma once

#include "App/Framework/Mediator.h"
#include "Game/View/SeatTiles/RoleTilesLayerBase.h"

// Drives the other seats' hands and melds, and every seat's discards, at any table.
class RoleTilesMediatorBase : public Mediator {
public:
    const std::vector<TileHandInBase*>& getTileHandIns() const { return layer().getTileHandIns(); }

protected:
    explicit RoleTilesMediatorBase(std::string name);

    virtual RoleTilesLayerBase& layer() const = 0;

private:
    void onTileRefreshOut(int realSeat);
    void onTileFallEnd(int seat);
};
