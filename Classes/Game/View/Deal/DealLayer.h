#pragma once

#include "Game/View/Deal/ScatterDealLayer.h"
#include "Game/View/Hand/Deck.h"

// The scattering deal for the two-player and RoreDi-family tables, which at present use DealAnimationLayer instead.
class DealLayer : public ScatterDealLayer {
public:
    DealLayer() : ScatterDealLayer(PLAY_TYPE::RoreDi, {0, 1}) {}

protected:
    RefPtr<Node> makeOwnHand(const std::vector<int>& tiles) const override {
        return make<Deck>(QYVIEWHANDTILES{SEAT::Self, tiles});
    }
};
