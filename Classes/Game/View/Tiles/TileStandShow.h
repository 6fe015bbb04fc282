#pragma once

#include "App/Framework/View.h"

// A discard as it is held up for the table to see: the tile in a gold frame, under a sweeping shine.
class TileStandShow : public Node {
public:
    TileStandShow();

    void update(int tile);

private:
    Sprite* m_frame;
    Sprite* m_shine;
};
