#pragma once

#include "Game/View/Deal/DealLayerBase.h"
#include "Shared/Records/TableRecords.h"

// The deal that takes the wall apart. A spark flies to where the dice point; from there groups of four fly to each
// seat in three passes, then single tiles, two of them to the banker. At the end the own tiles turn over.
class ScatterDealLayer : public DealLayerBase {
public:
    // Shows the wall, building it unless it waits hidden already, and readies a new deal. The wall of the next deal is
    // built hidden a few frames after the table opens and after each deal, so that the frame of the dice need not.
    void showTilets(PLAY_TYPE playType);
    // The banker is a screen seat. Does nothing once the deal is finished, and ends it at once without a wall.
    void dealBegin(int bankerSeat, int diceSum, int smallerDie);
    // Ends a deal once; a second call before the next deal does nothing.
    void dealEnd(const std::vector<int>& ownHand, bool flips);

    // The play type of the deal being shown, or the layer's own once the deal is cleared.
    PLAY_TYPE getPlayType() const { return m_playType; }

    // The wall index at which dealing starts; it may lie past the end of the wall.
    static int calStartGrabTag(PLAY_TYPE playType, int bankerSeat, int diceSum, int smallerDie);

protected:
    // `edgeOn` is the scale of the own tiles halfway through their turn.
    ScatterDealLayer(PLAY_TYPE playType, Vec2 edgeOn);

    virtual RefPtr<Node> makeOwnHand(const std::vector<int>& tiles) const = 0;
    void clearDeal() override;
    void onEnter() override;

private:
    // One take from the wall. For single tiles, pass 1 is the banker's second.
    struct ACTION_CONFIG {
        int dir;
        int wallIndex;
        int pass;
    };

    void prepareWall();
    Action playParticle(int start);
    void actionForGrab(const ACTION_CONFIG& take);
    void actionForSkip(const ACTION_CONFIG& take);
    RefPtr<Sprite> takeWallTile(int index);
    // Flies the tiles to `to`, fading them and bringing them to `scale` on the way.
    void fly(Node& tiles, Vec2 to, float scale, std::function<void()> onArrived);
    void disperseCards(int dir, int pass);
    void layDealtTile(int dir, int slot, int z);

    const PLAY_TYPE m_ownPlayType;
    PLAY_TYPE m_playType;
    Vec2 m_edgeOn;
    Node* m_tiles;
    std::vector<RefPtr<Sprite>> m_wall;
    bool m_isWallShown = false;
    bool m_isEnding = false;
    std::vector<RefPtr<Sprite>> m_ownTiles;
    std::vector<RefPtr<Sprite>> m_otherTiles;
};
