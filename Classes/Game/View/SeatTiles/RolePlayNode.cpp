/*
 * Forwards a seat's discards to TileSetPlay and keeps the lit tile in m_lit, which tileRefreshOut
 * lights again after it has rebuilt the rows.
 */
#include "Game/View/SeatTiles/RolePlayNode.h"

#include "Game/View/SeatTiles/SameTile.h"

RolePlayNode::RolePlayNode(int dir, int seatTotal) : m_dir(dir), m_rows(add(make<TileSetPlay>(dir, seatTotal))) {}

void RolePlayNode::tilePlay(const QYDECKPLAYINFO& info) {
    tilePlayBegin(info);
    after(0.2f, [this, info] { tilePlayEnd(info); });
}

void RolePlayNode::tileRefreshOut(const std::vector<int>& tiles, bool keepsArrow) {
    m_rows->setArrowShow(keepsArrow);
    m_rows->showTiles(tiles);
    if (m_lit.tile != kNoTile) showSameTile(m_lit);
    if (!keepsArrow) removePlayArrow();
}

void RolePlayNode::tilePlayClear() {
    // This must come before the refresh, which would otherwise light the old tile again.
    m_lit = {};
    removeTileStand();
    tileRefreshOut({}, false);
}

void RolePlayNode::showSameTile(const QYTOUCHTILEINFO& touched) {
    m_lit = touched;
    m_rows->showSameTile({.seat = m_dir, .tile = touched.tile});
}

void RolePlayNode::resetShowSameTile(const QYTOUCHTILEINFO& released) {
    // The release of a different copy than the lit one leaves the light on.
    if (!isOtherCopy(released, m_lit)) m_rows->resetSameTile({.seat = m_dir, .tile = released.tile});
}

void RolePlayNode::resetShowSameTiles() {
    m_rows->resetShowSameTiles(m_dir);
    m_lit = {};
}
