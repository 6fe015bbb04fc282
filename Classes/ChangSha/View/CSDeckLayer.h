#pragma once

#include "ChangSha/View/CSDealLayer.h"
#include "Game/View/Hand/DeckLayerBase.h"

// The own hand and the deal at the Changsha table.
class CSDeckLayer : public DeckLayerBase {
public:
    CSDeckLayer() : DeckLayerBase(make<CSDealLayer>(), make<CSDeck>()) {}

    CSDeck* getDeck() const { return static_cast<CSDeck*>(DeckLayerBase::getDeck()); }
    CSDealLayer* getDeal() const { return static_cast<CSDealLayer*>(DeckLayerBase::getDeal()); }

protected:
    TableVoices voices() const override { return changShaVoices(); }
};
