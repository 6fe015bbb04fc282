/*
 * Builds another seat's hand from a row of melds, a holder node with the backs or open tiles, and
 * one lasting sprite for the drawn tile. A row is laid from the holder's origin and then shifted
 * past the melds, so it has to be rebuilt or laid flat again before the next shift. Lengths come
 * from a layout for each side, multiplied by the hand's scale. Claims change the melds first and
 * the row second, because the shift depends on how far the melds reach.
 */
#include "Game/View/SeatTiles/TileHandInBase.h"

#include "App/Util/PositionUtil.h"
#include "Game/Model/CurrentGameModel.h"
#include "Game/View/SeatTiles/SameTile.h"
#include "Game/View/Tiles/TileAnimations.h"

namespace {

// Lengths are along the row, before scaling.
struct SideLayout {
    Vec2 backAnchor;
    float backOverlap;
    float backsAfterMelds;
    float openTilesAfterMelds;
    float drawnAfterBacks;
    float winTileStep;
    Vec2 towardsMiddle;
};

const SideLayout& layoutOf(int dir) {
    static constexpr SideLayout kRight{Anchor::BottomLeft, 34, -10, 10, -8, 44, {-1, 0}};
    static constexpr SideLayout kOpposite{Anchor::BottomRight, 3, 4, 4, 15, 44.7f, {0, -1}};
    static constexpr SideLayout kLeft{Anchor::TopLeft, 34, -15, 0, -25, 44, {1, 0}};
    return dir == SEAT::Right ? kRight : dir == SEAT::Left ? kLeft : kOpposite;
}

// What is further up the screen lies behind: the sign of z for things further along a row.
int depthSign(int dir) {
    // A row that heads up the screen (y of 1) gives -1, one that heads down gives 1, and a level
    // one 0. The cast drops fractions, so headings must be whole units.
    return -static_cast<int>(rowHeading(dir).y);
}

RefPtr<Sprite> standingBack(int dir) {
    const auto back = sprite(config::getTileBackRes(dir, false));
    back->setAnchor(layoutOf(dir).backAnchor);
    back->setFlippedX(dir == SEAT::Left);
    return back;
}

// From the point by which a lying tile is placed to the middle of its face.
Vec2 faceOffset(int dir, Size tile) {
    if (!isSideways(dir)) return {-tile.width / 2, tile.height / 2 + 6};
    return rowHeading(dir) * (tile.height / 2 + 5);
}

}  // namespace

TileHandInBase::TileHandInBase(int dir, int count, const MeldStyle& style) : m_dir(dir), m_melds(*this, style, dir) {
    m_holder = add(make<Node>());
    m_grabPos = getDefaultGrabPos();
    m_drawnTile = add(standingBack(dir), {.at = m_grabPos, .visible = false});
    updateView(count);
}

void TileHandInBase::setTileHandInScale(float scale) {
    m_scale = scale;
    m_melds.setScale(scale);
    // The row is not laid again here; its tiles take the new scale when it is next rebuilt.
    updateGrabPos(getDefaultGrabPos());
}

Vec2 TileHandInBase::getDefaultGrabPos() const {
    // The position is looked up by direction, so it is asked for a full table whatever the number
    // of seats in play.
    return util::PositionUtil::getPosRoleGrab(m_dir, kMaxSeats) * m_scale;
}

void TileHandInBase::updateGrabPos(Vec2 position) {
    m_grabPos = position;
    currentGameModel().setRoleGrabPos(m_dir, position);
}

void TileHandInBase::refresh(int count) {
    updateView(count);
    placeBacksBehindMelds();
}

void TileHandInBase::removeRow() {
    m_holder->removeAllChildren();
    // The drawn tile lives beside the holder and is reused, so it is hidden rather than removed.
    // The count for the new row already includes it.
    m_drawnTile->setVisible(false);
    m_row.clear();
    m_rowLength = 0;
}

// Neighbouring backs overlap, so the length is the start of the last one plus its full length. On
// the right at scale 1, three backs 60 long with an overlap of 34 start at 0, 26 and 52, and the
// row is 112 long. A count of 0 leaves the length at 0.
void TileHandInBase::updateView(int count) {
    removeRow();
    for (int i = 0; i < count; ++i) {
        const auto back = standingBack(m_dir);
        const float length = lengthAlong(m_dir, back->getSize()) * m_scale;
        const float start = i * (length - layoutOf(m_dir).backOverlap * m_scale);
        m_holder->add(back, {.at = rowHeading(m_dir) * start,
                             .scale = m_scale,
                             .z = m_dir == SEAT::Right ? -i : 0,
                             .tag = TileSet::getTag(i)});
        m_row.push_back(back);
        m_rowLength = start + length;
    }
}

void TileHandInBase::layBacks(int count) {
    removeRow();
    for (int i = 0; i < count; ++i) {
        const auto back = sprite(config::getTileBackRes(m_dir, true));
        back->setFlippedX(m_dir == SEAT::Left);
        engine::Placement place = flatPlace(i);
        place.tag = TileSet::getTag(i);
        m_row.push_back(m_holder->add(back, place));
    }
    m_rowLength = m_row.size() * getLyingStep();
}

void TileHandInBase::showHandTiles(std::vector<int> tiles) {
    removeRow();
    m_row = layOpen(std::move(tiles));
    m_rowLength = m_row.size() * getLyingStep();
}

TileHandInBase::Nodes TileHandInBase::layOpen(std::vector<int> tiles) {
    sortTiles(tiles, kNoSuit);
    Nodes cards;
    // Each tile is put in its place before it joins the row, so that the row is ordered once.
    for (const int tile : tiles) {
        const auto card = lyingTile(tile, m_dir);
        // A tile without a card leaves no gap, since the place is counted from the cards laid so
        // far and not from the tiles passed in.
        if (!card) continue;
        cards.push_back(m_holder->add(card, flatPlace(static_cast<int>(cards.size()))));
    }
    return cards;
}

engine::Placement TileHandInBase::flatPlace(int index) const {
    // On the right a later tile gets a lower z and is drawn behind the one before it; the other
    // sides keep z at 0.
    return {.at = MeldRow::placeAt(m_dir, index * getLyingStep(), m_scale),
            .anchor = MeldRow::anchor(m_dir),
            .scale = m_scale,
            .z = m_dir == SEAT::Right ? -index : 0};
}

void TileHandInBase::layFlat(Node& tile, int index) {
    tile.place(flatPlace(index));
}

// Moves the tiles from where they are, so calling it twice on the same row shifts them twice. The
// holder's depth follows the number of melds: after two melds on a side that heads up the screen
// it is -2, and grabTile() puts the drawn tile one further, at -3.
void TileHandInBase::shiftRow(float distance) {
    for (const auto& tile : m_row) tile->setPosition(tile->getPosition() + rowHeading(m_dir) * distance);
    m_holder->setZ(depthSign(m_dir) * m_melds.getCount());
}

void TileHandInBase::placeBacksBehindMelds() {
    // Without melds the row stays at the origin and the drawn tile keeps the place it has.
    if (m_melds.getCount() == 0) return;
    const SideLayout& layout = layoutOf(m_dir);
    shiftRow(getMeldsEnd() + layout.backsAfterMelds * m_scale);
    // On the right at scale 1, melds ending at 200 and a row of 112 put the backs from 190 to 302
    // and the drawn tile at 304.
    updateGrabPos(rowHeading(m_dir) * (getMeldsEnd() + m_rowLength + layout.drawnAfterBacks * m_scale));
}

void TileHandInBase::placeOpenTilesBehindMelds() {
    // There is no test for melds here: without any, the row still moves, by the side's open-tile
    // distance less one meld gap. The caller decides whether it wants that, and updateAfterHu()
    // does not.
    shiftRow(getMeldsEnd() + layoutOf(m_dir).openTilesAfterMelds * m_scale);
}

void TileHandInBase::grabTile(const QYTILEPLAY& play) {
    if (play.seat != m_seat) return;
    // Depth and scale are set at every draw, since melds may have been added since the last one.
    m_drawnTile->place({.scale = m_scale, .z = depthSign(m_dir) * (m_melds.getCount() + 1)});
    dropDrawnTile(*m_drawnTile, m_grabPos, 20 * m_scale);
}

void TileHandInBase::tilePlay(const QYTILEPLAY& play, int count) {
    if (play.seat == m_seat) refresh(count);
}

void TileHandInBase::addPong(const QYTILEPLAY& play, int count, bool immediate) {
    addMeld(withPattern(play, TILE_PATTERN::Pong), count, immediate);
}

void TileHandInBase::addKong(const QYTILEPLAY& play, int count, bool immediate) {
    addMeld(withPattern(play, TILE_PATTERN::Kong), count, immediate);
}

void TileHandInBase::addChow(const QYTILEPLAY& play, int count, bool immediate) {
    addMeld(withPattern(play, TILE_PATTERN::Chow), count, immediate);
}

void TileHandInBase::addMeld(const QYTILEPLAY& play, int count, bool immediate) {
    if (isAddedKong(play) && !immediate) {
        m_melds.kongClimbAction(play);
    } else {
        m_melds.add(play).view->setVisible(immediate || play.pattern == TILE_PATTERN::Chow);
    }
    // An immediate meld leaves the row as it is and the count unused; the row moves behind the new
    // meld at the next refresh().
    if (!immediate) refresh(count);
}

void TileHandInBase::showBoardTiles(const QYBOARDTILEINFO& board) {
    // The melds must be back first, because refresh() places the row by their length.
    m_melds.restore(board);
    refresh(board.hand_left);
}

TilePong* TileHandInBase::findPong(int tile) const {
    for (const auto& meld : m_melds.getMelds()) {
        if (meld.play.pattern == TILE_PATTERN::Pong && meld.play.tile == tile) {
            // The cast is unchecked and relies on a meld with the pattern Pong having a TilePong
            // as its view.
            return static_cast<TilePong*>(meld.view.get());
        }
    }
    return nullptr;
}

void TileHandInBase::showSameTiles(const QYTOUCHTILEINFO& touched) {
    m_lit = touched;
    if (TilePong* pong = findPong(touched.tile)) pong->showSameTiles();
}

void TileHandInBase::resetSameTile(const QYTOUCHTILEINFO& released) {
    TilePong* pong = findPong(released.tile);
    // Say two copies of a tile have the tags 1 and 2, and the player touches 1, then 2, then lets
    // go of 1. The lit record holds tag 2, so the light stays; letting go of 2 puts it out.
    if (pong && !isOtherCopy(released, m_lit)) pong->resetSameTiles();
}

void TileHandInBase::resetSameTiles() {
    for (const auto& meld : m_melds.getMelds()) {
        if (auto* flat = dynamic_cast<FlatMeld*>(meld.view.get())) flat->resetSameTiles();
    }
    m_lit = {};
}

void TileHandInBase::updateAfterHu(const QYVIEWHANDTILES& hand) {
    showHandTiles(hand.tiles);
    if (m_melds.getCount() > 0) placeOpenTilesBehindMelds();
}

void TileHandInBase::addHuTile(const std::vector<int>& tiles) {
    constexpr int kPerLine = 2;
    constexpr float kLineDistance = 70;
    const SideLayout& layout = layoutOf(m_dir);
    const Vec2 last = m_row.empty() ? Vec2{} : m_row.back()->getPosition();
    const int rowCount = static_cast<int>(m_row.size());

    for (int i = 0; i < std::ssize(tiles); ++i) {
        const bool isSecondLine = i >= kPerLine;
        const int column = isSecondLine ? i - kPerLine : i;
        const Vec2 offset = rowHeading(m_dir) * (layout.winTileStep * (column + 1)) +
                            layout.towardsMiddle * (isSecondLine ? kLineDistance : 0);
        const Vec2 at = last + offset * m_scale;
        // Carries on the row's depths: after 13 tiles on the right, which end at -12, the winning
        // ones get -13, -14 and so on.
        const int z = m_dir == SEAT::Right ? -(rowCount + i) : 0;
        TileCard* card = m_holder->add(lyingTile(tiles[i], m_dir),
                                       {.at = at, .anchor = MeldRow::anchor(m_dir), .scale = m_scale, .z = z});
        if (!card) continue;
        // The ring's depth is the size of the row, which is never below the depth of a winning
        // tile.
        m_holder->add(
            winningRing(0.3f, 0.65f),
            {.at = at + faceOffset(m_dir, card->getSize()) * m_scale, .scale = 0.51f * m_scale, .z = rowCount});
    }
}

void TileHandInBase::clear() {
    m_melds.clear();
    removeRow();
    // The holder is kept for the next hand, so the depth that shiftRow() gave it has to be undone.
    m_holder->setZ(0);
    m_grabPos = getDefaultGrabPos();
    m_lit = {};
}
