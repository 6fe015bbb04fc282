#pragma once

#include "Game/View/Hand/SlideHint.h"
#include "Game/View/Hand/TouchTile.h"
#include "Game/View/Tiles/MeldRow.h"

// The player's own hand at any table: the melds at the left, then a row of tiles to raise, drag and play, then the
// drawn tile. A played tile stays hidden in the row until the game confirms it with playInsertCard(). Whenever the row
// turns out to hold a tile that the model's hand lacks, it is rebuilt from the model.
class DeckBase : public TileSet {
public:
    // The row. An id that is no tile is left out.
    bool update(Tiles tiles, int missingSuit, bool autoPlay) override;
    // Lays the row out behind the melds and tells the model where a drawn tile goes.
    void updateTilesPos();
    // Rebuilds the row from the model, with the last tile where it was.
    void updateTilePrePos();
    bool agreesWithModel() const;
    void updateMissingSuit(int suit, bool autoPlay);
    // While the hand holds the missing suit, only that suit can be touched.
    void refreshMissingSuit();
    virtual void clear();

    bool getCanPlay() const { return m_canPlay; }
    void setCanPlay(bool canPlay) { m_canPlay = canPlay; }
    bool getSingleTouchPlay() const { return m_singleTouchPlay; }
    void setSingleTouchPlay(bool on) { m_singleTouchPlay = on; }
    bool getAutoPlay() const { return m_autoPlay; }
    void setAutoPlay(bool on) { m_autoPlay = on; }

    // Touches, in the hand's own coordinates. The forms named Single serve the setting in which one tap plays.
    void selectBegin(Vec2 point);
    void selectBeginSingle(Vec2 point);
    void selectMove(Vec2 start, Vec2 current);
    void selectEnd(Vec2 point);
    void selectEndSingle(Vec2 point);
    void unselect();
    // Raises the tiles with these ids, and lowers those that the last call raised.
    void up(const Tiles& tiles);
    // Takes the raised tiles for the selection.
    void check();
    void setTouch(TouchTile* tile, bool canTouch);
    Tiles getSelectedTileIds() const;
    // Asks the game to discard the first selected tile.
    void tilePlay();

    // Hints. An arrow marks a tile whose discard leaves a ready hand.
    void showAllUpArrow(const Tiles& tiles);
    void clearAllUpArrow() { showAllUpArrow({}); }
    void showSameTileMyToken();
    // The player's turn to discard has begun.
    void movePlayTipVisible();
    void setMovePlayTipVisible(bool visible);

    // Drawing and discarding.
    void addDeckGrabTile(int tile);
    // Closes the gap of the discarded tile and sorts the drawn tile in.
    void playInsertCard(bool systemPlay, int tile);

    // Melds. A record of another seat is ignored; an immediate meld takes no tiles from the row and does not fly.
    void addPong(const QYTILEPLAY& play, bool immediate) { addMeld(withPattern(play, TILE_PATTERN::Pong), immediate); }
    void addKong(const QYTILEPLAY& play, bool immediate) { addMeld(withPattern(play, TILE_PATTERN::Kong), immediate); }
    void addChow(const QYTILEPLAY& play, bool immediate) { addMeld(withPattern(play, TILE_PATTERN::Chow), immediate); }
    void updateKongGrab(const QYTILEPLAY& play) { m_melds.updateKongGrab(play); }
    void showBoardTiles(const QYBOARDTILEINFO& board, int missingSuit);
    const MeldRow& getMeldRow() const { return m_melds; }

    // The end of a hand: the model's hand lies open in the middle, with the winning tiles beside it.
    virtual void updateAfterHu();
    void addHuTile(int tile, Vec2 position);

    static constexpr float kLyingDistance = 64;

protected:
    DeckBase(const QYVIEWHANDTILES& hand, const MeldStyle& style);

    virtual bool revealsSlideHint() const { return true; }
    // Whether the last tile stands off the row, as a drawn one does.
    virtual bool setsLastTileApart() const { return false; }

    void updateTileLie();
    void moveHome();
    // `shift` is to the right of the window's middle.
    void moveToMiddle(float shift = 0);

    RefPtr<TileCard> createTile(int tile) override { return TouchTile::create(tile); }
    RefPtr<TileCard> createLyingTile(int tile, int dir) override { return TouchTile::createLying(tile, dir); }
    void refresh() override;
    bool onTouchBegan(const Touch&) override { return true; }
    void onTouchEnded(const Touch&) override { unselect(); }

private:
    // The row.
    std::vector<TouchTile*> row() const;
    Vec2 slotOf(const TouchTile* tile) const;
    void adoptRow();
    void placeRow();
    void rebuild(Tiles tiles);
    void rebuildFromModel();
    bool isBarredByMissingSuit(const TouchTile* tile) const;
    void removeWinTiles();

    // Touches.
    TouchTile* tileAt(Vec2 point) const;
    TouchTile* tap(Vec2 point);
    void selectTile(TouchTile* tile);
    void selectTileSingle(TouchTile* tile);
    void toggle(TouchTile* tile);
    void lowerAllBut(const TouchTile* kept);
    void returnToSlot(TouchTile* tile);
    void putBack(TouchTile* tile);
    void play(TouchTile* tile, Vec2 from);
    void restoreArrow(TouchTile* tile);
    void showReadyHint(TouchTile* tile);
    void resetSameTilesOutOfTurn();

    // Drawing, discarding and melds.
    TouchTile* findPlayed(bool systemPlay, int tile) const;
    int getInsertIndex(int gap) const;
    float runInsert(int gap);
    void finishInsert();
    void insertCallBack();
    void addMeld(const QYTILEPLAY& play, bool immediate);

    const MeldStyle& m_style;
    int m_seat;
    MeldRow m_melds;
    Sprite* m_moveLine = nullptr;
    SlideHint* m_slideHint = nullptr;
    std::vector<RefPtr<Node>> m_winTiles;

    std::vector<RefPtr<TouchTile>> m_selected;
    RefPtr<TouchTile> m_picked;
    std::vector<int> m_upArrowTags;
    int m_lastTappedTag = engine::kNoTag;
    bool m_isDragging = false;

    int m_missingSuit = kNoSuit;
    int m_leavingTile = kNoTile;  // The discard whose gap is being closed.
    bool m_canPlay = false;
    bool m_singleTouchPlay = false;
    bool m_autoPlay = false;
};
