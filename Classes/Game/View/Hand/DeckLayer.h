/*
 * Passes a concrete deal and hand to the base layer and narrows its getters to their types.
 */
#pragma once

#include "Game/View/Deal/DealAnimationLayer.h"
#include "Game/View/Hand/Deck.h"
#include "Game/View/Hand/DeckLayerBase.h"

// The own hand and the deal at the two-player and RoreDi-family tables.
class DeckLayer : public DeckLayerBase {
public:
    explicit DeckLayer(PLAY_TYPE playType)
        : DeckLayerBase(make<DealAnimationLayer>(), make<Deck>()), m_playType(playType) {}

    // The cast holds because the constructor hands the base a Deck and nothing replaces it later.
    Deck* getDeck() const { return static_cast<Deck*>(DeckLayerBase::getDeck()); }
    DealAnimationLayer* getDeal() const { return static_cast<DealAnimationLayer*>(DeckLayerBase::getDeal()); }

protected:
    TableVoices voices() const override { return genericVoices(m_playType); }

private:
    PLAY_TYPE m_playType;
};
