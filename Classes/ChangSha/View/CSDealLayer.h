/*
 * Runs the scattered deal with the Changsha play type and supplies a `CSDeck` as the player's own
 * hand.
 */
#pragma once

#include "ChangSha/View/CSDeck.h"
#include "Game/View/Deal/ScatterDealLayer.h"

// The deal of the Changsha table.
class CSDealLayer : public ScatterDealLayer {
public:
    CSDealLayer() : ScatterDealLayer(PLAY_TYPE::ChangSha, {1, 0}) {}

protected:
    RefPtr<Node> makeOwnHand(const std::vector<int>& tiles) const override {
        return make<CSDeck>(QYVIEWHANDTILES{SEAT::Self, tiles});
    }
};
