/*
 * Lays out one seat's discards in rows and animates a new one from the hand to its place.
 * tilePlayBegin() holds the tiles up as stands, tilePlayEnd() sends them off, and
 * tilePlayEndCall() swaps the stand for a real card on landing. Cards, tiles and positions are
 * parallel lists that must grow together. Places are worked out from the index in the discard list
 * alone, so a flight can aim at a slot before its card exists.
 */
#include "Game/View/SeatTiles/TileSetPlay.h"

#include "App/Util/MusicUtil.h"
#include "App/Util/PositionUtil.h"
#include "Shared/Events/TableEvents.h"

namespace {

constexpr float kFlyingScale = 0.3f;

int firstRowLength(int dir, int seatTotal) {
    if (seatTotal == 2) return 22;
    return seatTotal == 3 && dir == SEAT::Self ? 12 : 8;
}

Size playedTileSize(int dir) {
    return imageSize(config::getTileFacePlayedRes(dir));
}

// From one row to the next, which lies nearer to its owner.
Vec2 rowOffset(int dir) {
    const Size tile = playedTileSize(dir);
    const Vec2 heading = rowHeading(dir);
    // Turns the heading a quarter clockwise, so (1, 0) becomes (0, -1). Rows overlap by 3 at the
    // sides and by 12 elsewhere.
    return Vec2{heading.y, -heading.x} * (isSideways(dir) ? tile.width - 3 : tile.height - 12);
}

Action flight(float duration, Vec2 to, float scale) {
    return act::spawn(act::moveTo(duration, to), act::scaleTo(duration, scale));
}

}  // namespace

TileSetPlay::TileSetPlay(int dir, int seatTotal)
    : m_dir(dir), m_seatTotal(seatTotal), m_limit(firstRowLength(dir, seatTotal)) {
    setTileDistance(playedTileDistance(dir));
    m_standHolder = add(make<Node>(), {.z = 1});
}

// The second row has no end, except at the sides of a table of three, where each row is two longer than the last.
TileSetPlay::Slot TileSetPlay::slotOf(int index) const {
    const bool isMultiLine = m_seatTotal == 3 && isSideways(m_dir);
    Slot slot{0, index};
    // With a first row of 8, index 20 at the side of a table of three passes rows of 8 and 10 and
    // ends in row 2, column 2. At a table of four it stops in row 1, column 12.
    while (slot.column >= m_limit + 2 * slot.row && (isMultiLine || slot.row == 0)) {
        slot.column -= m_limit + 2 * slot.row;
        ++slot.row;
    }
    return slot;
}

// Each row starts one tile before the last.
Vec2 TileSetPlay::positionOf(int index) const {
    const auto [row, column] = slotOf(index);
    return rowHeading(m_dir) * ((column - row) * getTileDistance()) + rowOffset(m_dir) * row;
}

Vec2 TileSetPlay::getNextTilePos(const Tiles& outTiles) const {
    // An empty list means that the cards already laid are counted instead. With none of those
    // either, the answer is the first slot.
    const int count = outTiles.empty() ? getCardCount() : static_cast<int>(outTiles.size());
    return positionOf(std::max(0, count - 1));
}

void TileSetPlay::placeCard(TileCard& card, int index, Vec2 at) {
    const int z = m_dir == SEAT::Right ? -index : m_dir == SEAT::Opposite ? -slotOf(index).row : 0;
    card.place({.at = at, .z = z});
}

void TileSetPlay::showTiles(const Tiles& tiles) {
    refreshTiles({m_dir, tiles}, TILE_FACE_RES_TYPE::Played);
    // The place is stored as well as used, so that m_positions matches m_cards index by index.
    for (int i = 0; i < getCardCount(); ++i) placeCard(*m_cards[i], i, m_positions[i] = positionOf(i));
}

void TileSetPlay::tilePlayBegin(const QYDECKPLAYINFO& info) {
    dispatchEvent(NTF_REMOVE_ARROW, m_seat);
    // Drops only the references. The stands of an earlier discard are still children of the holder
    // until removeTileStand().
    m_stands.clear();
    m_showsArrow = true;

    const Tiles tiles = info.isMulti ? info.tiles : Tiles{info.tile};
    const int count = static_cast<int>(tiles.size());
    const Vec2 shownAt = util::PositionUtil::getPosTileStandShow(m_seat, m_seatTotal);
    for (int i = 0; i < count; ++i) {
        const auto stand = m_stands.emplace_back(make<TileStandShow>());
        const Vec2 step{stand->getWidth(), 0};
        stand->update(tiles[i]);
        m_standHolder->add(stand, {.at = info.start + step * i, .scale = kFlyingScale});
        // Spreads a group around the show position: two tiles stand at steps 0 and 1, three at -1,
        // 0 and 1. A single tile stands right on it.
        stand->run(flight(0.2f, shownAt + step * (i - std::max(0, count - 2)), 1));
    }
}

// Of the player's own group only the first tile flies; the others appear when it has landed.
void TileSetPlay::tilePlayEnd(const QYDECKPLAYINFO& info) {
    // Taking the stands out of the member makes a second call for the same discard find nothing
    // and return.
    const auto stands = std::exchange(m_stands, {});
    if (stands.empty()) return;
    if (!info.isMulti || m_dir == SEAT::Self)
        return flyToRow(*stands.front(), info.tile, getNextTilePos(info.outTiles));

    // The group is the tail of the list: with 10 discards and a group of 3, the tiles go to the
    // indices 7, 8 and 9.
    const int first = std::max<int>(0, std::ssize(info.outTiles) - std::ssize(info.tiles));
    for (int i = 0; i < std::min(std::ssize(stands), std::ssize(info.tiles)); ++i) {
        flyToRow(*stands[i], info.tiles[i], positionOf(first + i));
    }
}

void TileSetPlay::flyToRow(Node& stand, int tile, Vec2 at) {
    stand.run(act::sequence(act::delay(0.5f), flight(0.15f, at, kFlyingScale),
                            act::call([this, tile, at] { tilePlayEndCall(tile, at); })));
}

void TileSetPlay::tilePlayEndCall(int tile, Vec2 at) {
    removeTileStand();
    if (TileCard* card = add(playedTile(tile, m_dir))) {
        // The card is placed before it joins the list, so the card count is still its own index.
        placeCard(*card, getCardCount(), at);
        m_tiles.push_back(tile);
        m_cards.push_back(card);
        m_positions.push_back(at);
        util::MusicUtil::PlayEffectMusic("music/sfx_game_discard.mp3");
        showPlayArrow(at + Vec2{card->getWidth() / 2, isSideways(m_dir) ? 40 : 50});
    }
    // Both events are sent even if the tile gave no card, so listeners still learn that the flight
    // is over.
    dispatchEvent(NTF_REMOVE_ARROW, m_seat);
    dispatchEvent(NTF_TILE_FALL_END, m_seat);
}

void TileSetPlay::removeTileStand() {
    m_standHolder->removeAllChildren();
    m_stands.clear();
}

void TileSetPlay::showPlayArrow(Vec2 point) {
    removePlayArrow();
    if (!m_showsArrow) return;

    const auto bob = [](int opacity, float rise) {
        return act::spawn(act::fadeTo(0.6f, opacity), act::moveBy(0.6f, {0, rise}));
    };
    m_arrow = add(sprite("icon/icon_play_arrow.png"), {.at = point, .anchor = Anchor::Bottom, .z = 100});
    // The two halves move by -12 and 12, so the arrow returns to its point and does not drift.
    m_arrow->run(act::forever(act::sequence(bob(60, -12), bob(255, 12))));
}

void TileSetPlay::removePlayArrow() {
    if (m_arrow) std::exchange(m_arrow, nullptr)->removeFromParent();
}
