#pragma once

#include "Game/View/Hand/DeckBase.h"

// The own hand at the two-player and RoreDi-family tables, where it may be laid open for the rest of the hand.
class Deck : public DeckBase {
public:
    explicit Deck(const QYVIEWHANDTILES& hand = {}) : DeckBase(hand, kGenericMelds) {}

    // An open hand always shows the model's tiles.
    bool update(Tiles tiles, int missingSuit, bool autoPlay) override;
    void clear() override;
    void updateBrightTiles();

protected:
    bool revealsSlideHint() const override;
    bool setsLastTileApart() const override;

private:
    bool m_isLaidDown = false;
};
