/*
 * Flies a claimed meld to the seat's next free place and records it on landing. The number of
 * recorded melds decides where the next flight ends.
 */
#include "Game/View/SeatTiles/PongKongNode.h"

#include "Game/View/Tiles/MeldRow.h"
#include "Game/View/Tiles/TileAnimations.h"
#include "Shared/Events/TableEvents.h"

void PongKongNode::fly(const QYTILEPLAY& play, TILE_PATTERN pattern) {
    QYTILEPLAY shown = withPattern(play, pattern);
    // The drawn copy carries the direction as its seat, while the event and the record keep the
    // original play.
    shown.seat = m_dir;
    Node* meld = add(makeMeldView(shown, m_style), {.anchor = MeldRow::anchor(m_dir), .scale = m_scale});
    runClaimFlight(*this, *meld, shown, m_style, getToPos(), [this, meld, play] {
        meld->removeFromParent();
        dispatchEvent(NTF_PONGKONG_ACTION_END, play);
        addPongKongData(play);
    });
}

void PongKongNode::addPongKongData(const QYTILEPLAY& play) {
    const auto pong = std::ranges::find_if(
        m_melds, [&](const QYTILEPLAY& meld) { return meld.pattern == TILE_PATTERN::Pong && meld.tile == play.tile; });
    // Replacing the pong leaves the meld count, and so the next landing place, unchanged.
    if (isAddedKong(play) && pong != m_melds.end()) {
        *pong = play;
    } else {
        m_melds.push_back(play);
    }
}

Vec2 PongKongNode::getToPos() const {
    // A kong takes the same step as a pong, three tile distances.
    const float step = 3 * meldTileDistance(m_dir) * m_scale + MeldRow::gap(m_dir);
    return MeldRow::placeAt(m_dir, m_melds.size() * step, m_scale);
}

void PongKongNode::clear() {
    removeAllChildren();
    m_melds.clear();
}
