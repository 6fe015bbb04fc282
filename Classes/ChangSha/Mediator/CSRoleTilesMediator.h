/*
 * Declares the mediator that owns the slot of the seats' tile layer.
 */
#pragma once

#include "ChangSha/View/CSRoleTilesLayer.h"
#include "Game/Mediator/RoleTilesMediatorBase.h"

// Drives the seats' tiles at the Changsha table.
class CSRoleTilesMediator : public RoleTilesMediatorBase {
public:
    static constexpr auto NAME = "CSRoleTilesMediator";

    CSRoleTilesMediator();

    void onRegister() override;

protected:
    // Dereferences the slot, so the base may call this only after onRegister.
    RoleTilesLayerBase& layer() const override { return *m_layer.get(); }

private:
    ViewSlot<CSRoleTilesLayer> m_layer;
};
