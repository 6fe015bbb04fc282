#pragma once

#include "Game/View/Tiles/TileStandShow.h"
#include "UI/Tiles/TileSet.h"

// The discards of one seat. A new one is first held up for all to see, then flies to its place and gets the arrow.
class TileSetPlay : public TileSet {
public:
    TileSetPlay(int dir, int seatTotal);

    int getSeat() const { return m_seat; }
    void setSeat(int seat) { m_seat = seat; }
    int getTotalNum() const { return m_seatTotal; }
    // The tiles of the first row.
    int getLimitNum() const { return m_limit; }
    bool getArrowShow() const { return m_showsArrow; }
    void setArrowShow(bool shows) { m_showsArrow = shows; }

    void tilePlayBegin(const QYDECKPLAYINFO& info);
    // Sends what is being held up to its place among the record's `outTiles`, which already end with it.
    void tilePlayEnd(const QYDECKPLAYINFO& info);
    void removeTileStand();
    void showTiles(const Tiles& tiles);
    // Where the last of these discards lies.
    Vec2 getNextTilePos(const Tiles& outTiles) const;

    void showPlayArrow(Vec2 point);
    void removePlayArrow();

private:
    struct Slot {
        int row;
        int column;
    };

    Slot slotOf(int index) const;
    Vec2 positionOf(int index) const;
    void placeCard(TileCard& card, int index, Vec2 at);
    void flyToRow(Node& stand, int tile, Vec2 at);
    void tilePlayEndCall(int tile, Vec2 at);

    int m_dir;
    int m_seatTotal;
    int m_limit;
    int m_seat = kNoSeat;
    bool m_showsArrow = true;
    Node* m_standHolder;
    std::vector<RefPtr<TileStandShow>> m_stands;  // Those of the latest discard.
    RefPtr<Sprite> m_arrow;
};
