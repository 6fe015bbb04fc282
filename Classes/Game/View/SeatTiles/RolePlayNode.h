#pragma once

#include "Game/View/SeatTiles/TileSetPlay.h"

// The discard area of one seat. It remembers which tile is lit, so that the light outlives a rebuild of the rows.
class RolePlayNode : public Node {
public:
    RolePlayNode(int dir, int seatTotal);

    int getDirection() const { return m_dir; }
    int getUserSeat() const { return m_rows->getSeat(); }
    void setUserSeat(int seat) { m_rows->setSeat(seat); }
    const TileSetPlay& getRows() const { return *m_rows; }

    void tilePlayBegin(const QYDECKPLAYINFO& info) { m_rows->tilePlayBegin(info); }
    void tilePlayEnd(const QYDECKPLAYINFO& info) { m_rows->tilePlayEnd(info); }
    // Both halves of the flight, one after the other.
    void tilePlay(const QYDECKPLAYINFO& info);
    void tileRefreshOut(const std::vector<int>& tiles, bool keepsArrow);
    void tilePlayClear();
    void removePlayArrow() { m_rows->removePlayArrow(); }
    void removeTileStand() { m_rows->removeTileStand(); }

    void showSameTile(const QYTOUCHTILEINFO& touched);
    void resetShowSameTile(const QYTOUCHTILEINFO& released);
    void resetShowSameTiles();

private:
    int m_dir;
    TileSetPlay* m_rows;
    QYTOUCHTILEINFO m_lit;
};
