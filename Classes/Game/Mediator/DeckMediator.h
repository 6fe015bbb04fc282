/*
 * Declares the mediator that binds the shared hand logic to a DeckLayer, which it holds in a view
 * slot. The base class reaches the layer through layer() and ends a full deal through endDeal.
 */
#pragma once

#include "Game/Mediator/DeckMediatorBase.h"
#include "Game/View/Hand/DeckLayer.h"

// Drives the own hand and the deal at the two-player and RoreDi-family tables.
class DeckMediator : public DeckMediatorBase {
public:
    static constexpr auto NAME = "DeckMediator";

    DeckMediator();

    void onRegister() override;

    Deck* getDeck() const { return m_layer->getDeck(); }
    DealAnimationLayer* getDeal() const { return m_layer->getDeal(); }

protected:
    // Dereferences the slot without a check, so it may be called only once onRegister has filled
    // it.
    DeckLayerBase& layer() const override { return *m_layer.get(); }
    void endDeal() override { getDeal()->dealEnd(); }

private:
    void onShowWall();
    void onDealBegin();
    void onShowBoardTiles();
    void onOptionMissing();
    void onOptionAuto();

    ViewSlot<DeckLayer> m_layer;
};
