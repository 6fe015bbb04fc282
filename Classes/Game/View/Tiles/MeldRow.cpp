/*
 * Lays a seat's melds in a row along its side of the table and turns a pong into a kong, or back,
 * in place. Each meld stores the home it got when added, so swapping its view does not move its
 * neighbours. While a view is swapped, the old one is held as `outgoing` until it leaves the
 * table.
 */
#include "Game/View/Tiles/MeldRow.h"

#include "ChangSha/Rules/TileFunctions.h"

namespace {

constexpr float kClimbTime = 0.3f;

// The fourth tile comes from the middle of the table at the sides, and from above elsewhere.
Vec2 climbStart(int dir, Size tile) {
    const Vec2 top = TileKong::getTopPosition(dir);
    if (!isSideways(dir)) return {top.x, tile.height};
    // Starts a tile's width towards the middle and already at its final height, so it only slides
    // sideways.
    return {dir == SEAT::Right ? -tile.width : tile.width, top.y};
}

}  // namespace

float MeldRow::gap(int dir) {
    if (dir == SEAT::Self) return 20;
    return isSideways(dir) ? 8 : 5;
}

Vec2 MeldRow::placeAt(int dir, float distance, float scale) {
    return rowHeading(dir) * distance + Vec2{isSideways(dir) ? 12.5f * scale : 0, 0};
}

Vec2 MeldRow::anchor(int dir) {
    switch (dir) {
        case SEAT::Right: return Anchor::Bottom;
        case SEAT::Opposite: return Anchor::BottomRight;
        case SEAT::Left: return Anchor::Top;
        default: return Anchor::BottomLeft;
    }
}

// Counts a gap after the last meld too, so the result is where the next one starts. Two melds of
// 150 at scale 1 give Self 2 × (150 + 20) = 340; the gap itself is not scaled.
float MeldRow::getLength() const {
    float length = 0;
    for (const Meld& meld : m_melds) length += lengthAlong(m_dir, meld.view->getSize()) * m_scale + gap(m_dir);
    return length;
}

const MeldRow::Meld& MeldRow::add(QYTILEPLAY play) {
    // The views are built for a direction, so the play's own seat is overwritten.
    play.seat = m_dir;
    const Vec2 home = placeAt(m_dir, getLength(), m_scale);
    // Later melds lie above earlier ones at Left (0, 1, 2) and below them at Right and Opposite
    // (0, -1, -2).
    const int z = m_dir == SEAT::Self ? 0 : m_dir == SEAT::Left ? getCount() : -getCount();
    const auto view = makeMeldView(play, m_style);
    m_parent.add(view, {.at = home, .anchor = anchor(m_dir), .scale = m_scale, .z = z});
    return m_melds.emplace_back(Meld{std::move(play), view, home, nullptr});
}

void MeldRow::restore(const QYBOARDTILEINFO& board) {
    clear();
    for (const auto& claim : claimsOf(board)) add(claim);
}

// Without a matching meld or a tile picture nothing changes. The tile is put on the pong's view
// before replaceView makes that view the outgoing one. The finished kong waits hidden in the same
// place, and after 0.3 s the two change over, the moving tile leaving with its parent.
void MeldRow::kongClimbAction(const QYTILEPLAY& play) {
    Meld* meld = find(play.tile);
    const auto tile = lyingTile(play.tile, m_dir, m_style.addedTile == AddedTile::FaceDown);
    if (!meld || !tile) return;

    meld->view->add(tile, {.at = climbStart(m_dir, tile->getSize())});
    tile->run(act::moveTo(kClimbTime, TileKong::getTopPosition(m_dir)));

    meld->play.pattern = TILE_PATTERN::Kong;
    meld->play.kongType = KONG_TYPE::Added;
    replaceView(*meld);
    meld->outgoing->run(act::sequence(act::delay(kClimbTime), act::removeSelf()));
    meld->view->setVisible(false);
    meld->view->run(act::sequence(act::delay(kClimbTime), act::show()));
}

// Takes an added kong back to a pong at once, without an animation; other kongs are left alone.
void MeldRow::updateKongGrab(const QYTILEPLAY& play) {
    Meld* meld = find(play.tile);
    if (!meld || !isAddedKong(play)) return;

    meld->play.pattern = TILE_PATTERN::Pong;
    replaceView(*meld);
    meld->outgoing->removeFromParent();
}

void MeldRow::showAll() {
    for (const Meld& meld : m_melds) meld.view->setVisible(true);
}

void MeldRow::clear() {
    // The list is emptied first and the views are then removed from the copy, including any still
    // on its way out.
    for (const Meld& meld : std::exchange(m_melds, {})) {
        meld.view->removeFromParent();
        if (meld.outgoing) meld.outgoing->removeFromParent();
    }
}

MeldRow::Meld* MeldRow::find(int tile) {
    const auto found = std::ranges::find_if(m_melds, [tile](const Meld& meld) {
        // A chow may carry the same tile as a pong or kong, so it is passed over.
        return meld.play.tile == tile && meld.play.pattern != TILE_PATTERN::Chow;
    });
    return found == m_melds.end() ? nullptr : &*found;
}

void MeldRow::replaceView(Meld& meld) {
    // Has to come before the pointer is overwritten, or a view from an unfinished change would
    // stay on the table.
    if (meld.outgoing) meld.outgoing->removeFromParent();
    meld.outgoing = std::exchange(meld.view, makeMeldView(meld.play, m_style));
    m_parent.add(meld.view, {.at = meld.home, .anchor = anchor(m_dir), .scale = m_scale, .z = meld.outgoing->getZ()});
}

RefPtr<Node> makeMeldView(const QYTILEPLAY& play, const MeldStyle& style) {
    switch (play.pattern) {
        case TILE_PATTERN::Kong: return style.makeKong(play);
        case TILE_PATTERN::Chow: return make<TileChow>(play);
        default: return make<TilePong>(play);
    }
}

std::vector<QYTILEPLAY> claimsOf(const QYBOARDTILEINFO& board) {
    std::vector<QYTILEPLAY> claims;
    for (const auto& [tile, pattern, kongType] : board.melds) {
        if (pattern == TILE_PATTERN::Chow) {
            // The board holds one tile for a chow, so its tile ids are worked out here; patterns
            // other than these three are left out.
            claims.push_back({board.seat, tile, pattern, KONG_TYPE::None, game::getChowTileIds(tile, kNoTile)});
        } else if (pattern == TILE_PATTERN::Pong || pattern == TILE_PATTERN::Kong) {
            claims.push_back({board.seat, tile, pattern, kongType});
        }
    }
    return claims;
}

QYTILEPLAY withPattern(QYTILEPLAY play, TILE_PATTERN pattern) {
    play.pattern = pattern;
    return play;
}
