#pragma once

#include "Game/View/Deal/DealLayerBase.h"
#include "Shared/Records/TableRecords.h"

// The quick deal of the two-player and RoreDi-family tables. The wall vanishes, and tiles drop into all hands at once:
// three times four, then the last ones. They are then laid face down for a moment.
class DealAnimationLayer : public DealLayerBase {
public:
    DealAnimationLayer();

    void setTilesWallVisible(bool visible) { m_wall->setVisible(visible); }
    // `tiles` is the own hand as dealt, and the banker a screen seat. Starts only while the deal is not finished.
    void dealBegin(const std::vector<int>& tiles, int bankerSeat, int seatCount, bool isBanker);
    void dealEnd() { finish(); }

protected:
    void clearDeal() override;

private:
    void actionForGrab(int pass);
    void actionForSkip();
    void coverTiles();
    void dropOwnTiles(std::vector<int> tiles, int firstSlot);
    void dropBacks(int dir, int firstSlot, int count, int z);

    Node* m_wall;
    std::array<Node*, kMaxSeats> m_holders{};  // By direction.
    std::vector<int> m_groupTiles;
    std::vector<int> m_skipTiles;
    int m_bankerSeat = SEAT::Self;
    int m_seatCount = kMaxSeats;
};
