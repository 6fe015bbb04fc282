#pragma once

#include "Game/View/SeatTiles/TileHandInBase.h"

// Another seat's hand at the two-player and RoreDi-family tables. A seat that declares a ready hand lays its tiles
// down, or open, and they stay so until the hand is cleared.
class TileHandIn : public TileHandInBase {
public:
    explicit TileHandIn(int dir, int count = 0) : TileHandInBase(dir, count, kGenericMelds) {}

    void updateHandTilesLieBack();
    // Shows the seat's open tiles as the model has them.
    void updateBrightTiles();
    // Shows tiles beside the row, to look into a hidden hand while debugging.
    void updateViewTest(const QYVIEWHANDTILES& hand);

    void setTileHandInScale(float scale) override;
    void refresh(int count) override;
    void clear() override;

private:
    enum class Pose { Standing, LyingBacks, Bright };

    // Lays the standing backs down where they are.
    void layBacksDown();
    void updateLyingGrabPos();

    Pose m_pose = Pose::Standing;
    RefPtr<TileSet> m_testRow;
};
