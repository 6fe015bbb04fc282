#pragma once

#include "Shared/Records/TableRecords.h"
#include "UI/Tiles/TileCard.h"

// A tile of the own hand. It reports the touches that begin on it, in its parent's coordinates, and can be raised.
class TouchTile : public TileCard {
public:
    static constexpr float kRise = 40;

    // Null for an id that is no tile.
    static RefPtr<TouchTile> create(int tile);
    // Lying in the hand on that side of the table, as the hand is shown when it ends.
    static RefPtr<TouchTile> createLying(int tile, int dir);

    explicit TouchTile(int tile);
    TouchTile(int tile, int dir);

    QYTOUCHTILEINFO getTouchInfo() const { return {getTileId(), getTag()}; }

    bool getIsUp() const { return m_isUp; }
    // Raising asks for the equal tiles on the table to light up, and lowering takes that back.
    void setIsUp(bool up);

    bool getTouch() const { return m_canTouch; }
    void setCanTouch(bool canTouch) { m_canTouch = canTouch; }
    // Switching off also lowers the tile.
    void setTouch(bool canTouch);

protected:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void report(Event<Vec2> event, const Touch& touch);

    bool m_canTouch = true;
    bool m_isUp = false;
};
