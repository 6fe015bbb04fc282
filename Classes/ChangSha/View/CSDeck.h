#pragma once

#include "Game/View/Hand/DeckBase.h"

// The own hand at the Changsha table, where it is shown for a moment after a start-of-hand win.
class CSDeck : public DeckBase {
public:
    explicit CSDeck(const QYVIEWHANDTILES& hand = {});

    // Does nothing for another seat's tiles.
    void handHuAction(QYVIEWHANDTILES hand);

    bool update(Tiles tiles, int missingSuit, bool autoPlay) override;
    void updateAfterHu() override;
    void clear() override;

private:
    void myHandDealyHuAction();

    RefPtr<TileSet> m_handHuTiles;
};
