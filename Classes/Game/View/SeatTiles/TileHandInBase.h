#pragma once

#include "Game/View/Tiles/MeldRow.h"

// The hand of another seat at any table: its melds, behind them a row of backs, and its drawn tile set apart. At the
// end of a hand the row lies open with the winning tiles beside it. Lengths run along the row, from the node's origin.
class TileHandInBase : public Node {
public:
    int getDirection() const { return m_dir; }
    int getHandInSeat() const { return m_seat; }
    void setHandInSeat(int seat) { m_seat = seat; }
    float getTileHandInScale() const { return m_scale; }
    virtual void setTileHandInScale(float scale);
    const MeldRow& getMeldRow() const { return m_melds; }

    // Rebuilds the row with so many tiles, the drawn one among them, behind the melds.
    virtual void refresh(int count);
    // Both ignore a record of another seat.
    void grabTile(const QYTILEPLAY& play);
    void tilePlay(const QYTILEPLAY& play, int count);

    // A claimed pong or kong stays hidden until pongkongVisible(), since its double is still flying.
    void addPong(const QYTILEPLAY& play, int count, bool immediate);
    void addKong(const QYTILEPLAY& play, int count, bool immediate);
    void addChow(const QYTILEPLAY& play, int count, bool immediate);
    void pongkongVisible() { m_melds.showAll(); }
    void updateKongGrab(const QYTILEPLAY& play) { m_melds.updateKongGrab(play); }
    void showBoardTiles(const QYBOARDTILEINFO& board);

    // The light on the melds that hold the tile that the player touches.
    virtual void showSameTiles(const QYTOUCHTILEINFO& touched);
    virtual void resetSameTile(const QYTOUCHTILEINFO& released);
    void resetSameTiles();

    void updateAfterHu(const QYVIEWHANDTILES& hand);
    // Two to a line, in lines towards the middle of the table.
    void addHuTile(const std::vector<int>& tiles);
    virtual void clear();

protected:
    using Nodes = std::vector<RefPtr<Node>>;

    TileHandInBase(int dir, int count, const MeldStyle& style);

    // Replaces the row by standing backs from the origin.
    void updateView(int count);
    // Replaces the row by so many backs, lying from the origin.
    void layBacks(int count);
    // Replaces the row by these tiles, lying open from the origin.
    void showHandTiles(std::vector<int> tiles);
    virtual void removeRow();
    // Sorted and lying open from the origin, outside the row.
    Nodes layOpen(std::vector<int> tiles);
    void layFlat(Node& tile, int index);
    engine::Placement flatPlace(int index) const;
    float getLyingStep() const { return meldTileDistance(m_dir) * m_scale; }

    void placeBacksBehindMelds();
    void placeOpenTilesBehindMelds();
    // Where the melds end, or a gap before the origin when there are none.
    float getMeldsEnd() const { return m_melds.getLength() - MeldRow::gap(m_dir); }
    Vec2 getDefaultGrabPos() const;
    // Also tells the model, from which a discard takes its start.
    void updateGrabPos(Vec2 position);

    const QYTOUCHTILEINFO& getLitTile() const { return m_lit; }

    Nodes m_row;
    float m_rowLength = 0;

private:
    void addMeld(const QYTILEPLAY& play, int count, bool immediate);
    void shiftRow(float distance);
    TilePong* findPong(int tile) const;

    int m_dir;
    int m_seat = kNoSeat;
    float m_scale = 1;
    Node* m_holder = nullptr;
    Sprite* m_drawnTile = nullptr;
    MeldRow m_melds;
    Vec2 m_grabPos;
    QYTOUCHTILEINFO m_lit;
};
