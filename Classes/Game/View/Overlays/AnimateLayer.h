#pragma once

#include "Game/View/Tiles/TileStandShow.h"
#include "Shared/Records/TableRecords.h"

// The animations in the middle of a RoreDi-family table.
class AnimateLayer : public Layer {
public:
    enum class Chick { Charge = 0, Duty = 1 };

    explicit AnimateLayer(int seatCount);

    void showChickAnimation(Chick chick);
    // Holds a tile up in front of its seat for a moment.
    void updateTileStandShow(const QYTILEPLAY& play);

private:
    void tileStandHide() { m_tileStand->setVisible(false); }

    int m_seatCount;
    TileStandShow* m_tileStand;
    Node* m_stage;
};
