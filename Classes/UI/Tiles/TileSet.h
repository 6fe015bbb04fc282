#pragma once

#include "Shared/Records/TableViewRecords.h"
#include "UI/Tiles/Directions.h"
#include "UI/Tiles/TileCard.h"

// Sorts a hand for display and drops what is no tile. With a missing suit only the numbered suits stay, and that one
// goes last. Tells whether the hand holds the missing suit.
bool sortTiles(std::vector<int>& tiles, int missingSuit);
// The number by which a tile is sorted.
int getSortTileId(int tile, int missingSuit);

// A row of tiles, laid out by direction and tile distance.
class TileSet : public Node {
public:
    using Tiles = std::vector<int>;

    static constexpr float kStandingDistance = 82;

    // A sorted row of standing tiles; null when an id is no tile.
    static RefPtr<TileSet> create(const Tiles& tiles);

    // A tag names a slot of the row.
    static int getTag(int index) { return index + kFirstTag; }
    static int getIndex(int tag) { return tag - kFirstTag; }
    using Node::getTag;

    // Rebuilds the row as sorted standing tiles. An id that is no tile leaves it empty.
    virtual bool update(Tiles tiles, int missingSuit = kNoSuit, bool autoPlay = false);
    void removeSelectTile(int tile, int missingSuit, bool autoPlay);
    // Rebuilds the row in the given order, growing the way that rows grow on the view's side.
    void refreshTiles(const QYVIEWHANDTILES& view, TILE_FACE_RES_TYPE look);
    // Rebuilds the row as lying tiles that grow rightwards or upwards, each a whole tile distance long.
    void refreshTilesPattern(const QYVIEWHANDTILES& view);

    void updateTilesTexture(int dir, bool lying);
    void setTilesCoverTexture();
    // The seat of these records is the direction.
    void showSameTile(const QYTILEPLAY& play);
    void resetSameTile(const QYTILEPLAY& play);
    void resetShowSameTiles(int dir);

    const Tiles& getTileIds() const { return m_tiles; }
    const std::vector<RefPtr<TileCard>>& getCards() const { return m_cards; }
    TileCard* getTileByTag(int tag) const { return getChildByTag<TileCard>(tag); }
    TileCard* getTileCardById(int tile) const;
    Vec2 getLastTilePos() const { return m_cards.empty() ? Vec2{} : m_cards.back()->getPosition(); }
    float getTileSetWidth() const { return m_rowSize.width; }
    float getTileDistance() const { return m_tileDistance; }
    void setTileDistance(float distance) { m_tileDistance = distance; }

protected:
    virtual RefPtr<TileCard> createTile(int tile) { return TileCard::create(tile); }
    // Lying in a hand on that side of the table from the start, rather than made standing and laid down.
    virtual RefPtr<TileCard> createLyingTile(int tile, int dir) { return lyingTile(tile, dir); }
    // Made as a discard lies, rather than made standing and turned over.
    virtual RefPtr<TileCard> createPlayedTile(int tile, int dir) { return playedTile(tile, dir); }
    // Lays the cards out from left to right.
    virtual void refresh();

    int getCardCount() const { return static_cast<int>(m_cards.size()); }
    void removeCards();

    Tiles m_tiles;
    std::vector<RefPtr<TileCard>> m_cards;
    std::vector<Vec2> m_positions;
    // Negative along a row that grows leftwards or downwards.
    Size m_rowSize;

private:
    static constexpr int kFirstTag = 100;

    void createCards(const QYVIEWHANDTILES& view, TILE_FACE_RES_TYPE look);
    void layOut(int heading, std::optional<float> lastLength = {});

    float m_tileDistance = kStandingDistance;
};
