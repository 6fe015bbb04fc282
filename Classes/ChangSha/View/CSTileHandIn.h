#pragma once

#include "Game/View/SeatTiles/TileHandInBase.h"

// Another seat's hand at the Changsha table, where chows light up too and a start-of-hand win is shown for a moment.
class CSTileHandIn : public TileHandInBase {
public:
    explicit CSTileHandIn(int dir, int count = 0);

    void updateHandHuAction(const QYVIEWHANDTILES& hand);

    void showSameTiles(const QYTOUCHTILEINFO& touched) override;
    void resetSameTile(const QYTOUCHTILEINFO& released) override;

protected:
    void removeRow() override;

private:
    void handDealyHuAction();
    std::vector<TileChow*> chowsWith(int tile) const;

    Nodes m_handHuTiles;
};
