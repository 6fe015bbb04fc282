/*
 * Declares the mediator that owns the slot of the deck layer and hands its deck and deal parts to
 * the handlers and the base class.
 */
#pragma once

#include "ChangSha/View/CSDeckLayer.h"
#include "Game/Mediator/DeckMediatorBase.h"

// Drives the own hand and the deal at the Changsha table.
class CSDeckMediator : public DeckMediatorBase {
public:
    static constexpr auto NAME = "CSDeckMediator";

    CSDeckMediator();

    // Fills the slot that getDeck, getDeal and layer() go through, so none of them may be used
    // before registration.
    void onRegister() override { m_layer.show(LAYER::TableParts, make<CSDeckLayer>()); }

    CSDeck* getDeck() const { return m_layer->getDeck(); }
    CSDealLayer* getDeal() const { return m_layer->getDeal(); }

protected:
    DeckLayerBase& layer() const override { return *m_layer.get(); }
    // The base asks for a redraw through this hook, and the hand is drawn afresh from the model.
    void redrawHand() override { showModelHand(); }
    void endDeal() override;

private:
    void onDealBegin(const DiceRoll& dice);
    void onOptionMissing();
    void onOptionAuto();

    ViewSlot<CSDeckLayer> m_layer;
};
