#pragma once

#include "Game/Mediator/RoleTilesMediatorBase.h"
#include "Game/View/SeatTiles/RoleTilesLayer.h"

// Drives the seats' tiles at the two-player and RoreDi-family tables.
class RoleTilesMediator : public RoleTilesMediatorBase {
public:
    static constexpr auto NAME = "RoleTilesMediator";

    RoleTilesMediator();

    void onRegister() override;

protected:
    RoleTilesLayerBase& layer() const override { return *m_layer.get(); }

private:
    ViewSlot<RoleTilesLayer> m_layer;
};
