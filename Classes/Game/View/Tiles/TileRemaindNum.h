#pragma once

#include "App/Framework/View.h"

// The badge that counts the tiles left in the wall.
class TileRemaindNum : public Node {
public:
    TileRemaindNum();

    void updateNum(int count) { m_count->setText(std::to_string(count)); }

private:
    Label* m_count;
};
