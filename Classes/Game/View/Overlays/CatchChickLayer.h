#pragma once

#include "UI/Overlays/ModalLayer.h"

// The chick that is turned up at the end of a RoreDi-family hand, and how many of it each seat holds.
class CatchChickLayer : public util::ModalLayer {
public:
    explicit CatchChickLayer(int seatCount);

    // A screen seat keeps the first count that it is given.
    void storeChickNumData(int seat, int count) { m_counts.emplace(seat, count); }
    void showChickTitle(int tile, float delay);
    void clear();

protected:
    bool onTouchBegan(const Touch&) override { return isVisible(); }

private:
    void onDelayAction();
    void actionTitle();
    void showChickNum(int seat, int count, float delay);

    int m_seatCount;
    int m_tile = -1;
    std::map<int, int> m_counts;
};
