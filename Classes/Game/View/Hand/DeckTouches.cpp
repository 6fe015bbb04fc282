/*
 * Turns touches into raised, dragged and played tiles. A begin call stores the touched tile in
 * m_picked, selectMove() drags it, and the matching end call plays it, puts it back or treats the
 * touch as a tap. Each way to play leads through play(), which makes the tile the selection and
 * hides it, to tilePlay(), which ends the right to play and sends the discard. m_upArrowTags
 * remembers the marked tiles, so that an arrow hidden for the ready panel can return.
 */
#include "ChangSha/Rules/TileFunctions.h"
#include "Game/Model/CurrentGameModel.h"
#include "Game/View/Hand/DeckBase.h"
#include "Shared/Events/TableEvents.h"

namespace {

// A finger must have moved further than this both ways to be dragging.
constexpr float kDragSlack = 1;
// Measured on the vertical way only, so a level swipe does not bring up the line.
constexpr float kLineShowsAfter = 3;
// How far the top of a dragged tile must be over the line.
constexpr float kLineMargin = 5;

}  // namespace

TouchTile* DeckBase::tileAt(Vec2 point) const {
    TouchTile* found = nullptr;
    for (TouchTile* tile : row()) {
        // The search runs on after a hit, so where two boxes overlap the later tile wins.
        if (tile->getTouch() && tile->getBoundingBox().contains(point)) found = tile;
    }
    return found;
}

void DeckBase::selectBegin(Vec2 point) {
    if (TouchTile* tile = tileAt(point)) m_picked = tile;
}

void DeckBase::selectBeginSingle(Vec2 point) {
    TouchTile* tile = tileAt(point);
    if (!tile) return;
    m_picked = tile;
    if (m_canPlay) showReadyHint(tile);
    dispatchEvent(NTF_SHOW_SAME_TILE, tile->getTouchInfo());
}

void DeckBase::selectMove(Vec2 start, Vec2 current) {
    TouchTile* tile = m_picked;
    if (!tile) return;

    const Vec2 moved = current - start;
    if (m_canPlay && !m_singleTouchPlay && std::abs(moved.y) > kLineShowsAfter) m_moveLine->setVisible(true);
    // Judged anew on each move: {40, 0} is no drag, and a finger that returns to its start ends as
    // a tap.
    m_isDragging = std::abs(moved.x) > kDragSlack && std::abs(moved.y) > kDragSlack;
    if (!m_isDragging) return;

    // Reckoned from the slot and the whole way moved, so small steps add up no error; z 1 lifts
    // the tile over its neighbours.
    tile->place({.at = slotOf(tile) + moved, .z = 1});
    dispatchEvent(NTF_SHOW_SAME_TILE, tile->getTouchInfo());
    lowerAllBut(tile);
    showReadyHint(tile);
}

void DeckBase::selectEnd(Vec2 point) {
    TouchTile* tile = m_picked;
    const bool wasDragged = std::exchange(m_isDragging, false);
    m_moveLine->setVisible(false);
    if (!tile) return resetSameTilesOutOfTurn();

    // With the line at 230 and a tile 100 high, the tile's y must exceed 230 + 5 - 100 = 135.
    const bool isOverLine = wasDragged && tile->getY() > m_moveLine->getY() + kLineMargin - tile->getHeight();
    // The model is told the tile's slot as the place it was played from, not the point where it
    // was let go.
    if (isOverLine && m_canPlay) return play(tile, slotOf(tile));

    isOverLine ? returnToSlot(tile) : putBack(tile);
    resetSameTilesOutOfTurn();
    if (wasDragged) return;
    if (TouchTile* tapped = tap(point)) selectTile(tapped);
}

void DeckBase::selectEndSingle(Vec2 point) {
    TouchTile* tile = m_picked;
    const bool wasDragged = std::exchange(m_isDragging, false);
    if (!tile) return;
    // With one-tap play any drag in turn plays the tile, wherever it ends.
    if (wasDragged) return m_canPlay ? play(tile, slotOf(tile)) : putBack(tile);

    TouchTile* tapped = tap(point);
    // In turn, a tap that ends on the picked tile plays it below, so it need not go back first.
    if (tapped != tile || !m_canPlay) returnToSlot(tile);
    if (tapped) selectTileSingle(tapped);
}

// Gives the other tiles their arrows back, and answers the tapped one.
TouchTile* DeckBase::tap(Vec2 point) {
    TouchTile* tapped = tileAt(point);
    m_moveLine->setVisible(false);
    for (TouchTile* tile : row()) {
        if (tile != tapped) restoreArrow(tile);
    }
    return tapped;
}

void DeckBase::selectTile(TouchTile* tile) {
    // Being raised is not enough: a tile raised by up() is lowered by its first tap, unless it was
    // also the last one tapped.
    const bool isSecondTap = tile->getIsUp() && tile->getTag() == m_lastTappedTag;
    isSecondTap&& m_canPlay ? play(tile, tile->getPosition()) : toggle(tile);
}

void DeckBase::selectTileSingle(TouchTile* tile) {
    m_canPlay ? play(tile, tile->getPosition()) : toggle(tile);
}

void DeckBase::toggle(TouchTile* tile) {
    tile->setIsUp(!tile->getIsUp());
    if (tile->getIsUp()) showReadyHint(tile);
    m_lastTappedTag = tile->getTag();
    lowerAllBut(tile);
}

void DeckBase::lowerAllBut(const TouchTile* kept) {
    for (TouchTile* tile : row()) {
        if (tile == kept || !tile->getIsUp()) continue;
        restoreArrow(tile);
        tile->setIsUp(false);
    }
}

void DeckBase::unselect() {
    lowerAllBut(nullptr);
    m_picked.reset();
    m_moveLine->setVisible(false);
    dispatchEvent(NTF_RESET_SAME_TILES);
}

void DeckBase::returnToSlot(TouchTile* tile) {
    tile->stopAllActions();
    tile->place({.at = slotOf(tile), .z = 0});
}

void DeckBase::putBack(TouchTile* tile) {
    returnToSlot(tile);
    // A raised tile stays chosen, so its arrow stays hidden.
    if (tile->getIsUp()) return;
    restoreArrow(tile);
    dispatchEvent(NTF_RESET_SHOW_SAMETILE, tile->getTouchInfo());
}

void DeckBase::resetSameTilesOutOfTurn() {
    if (!m_canPlay) dispatchEvent(NTF_RESET_SAME_TILES);
}

void DeckBase::play(TouchTile* tile, Vec2 from) {
    currentGameModel().setDeckPlayPos(from);
    // tilePlay() reads the selection now, and findPlayed() takes the discard from it when the game
    // confirms, so the tile is hidden but kept.
    m_selected = {tile};
    tile->setVisible(false);
    tile->setCanTouch(false);
    tilePlay();
    m_slideHint->hideSliderHand();
}

void DeckBase::tilePlay() {
    // With nothing selected the discard is still sent, carrying kNoTile.
    const QYTILEPLAY discard{.seat = SEAT::Self, .tile = m_selected.empty() ? kNoTile : m_selected[0]->getTileId()};
    currentGameModel().setMyOptionTileId(discard.tile);
    dispatchEvent(NTF_TILE_PLAY_BEGIN, discard);
    m_lastTappedTag = engine::kNoTag;
    // Comes before the discard is sent, so whatever answers that event finds the turn already
    // over.
    setCanPlay(false);
    dispatchEvent(EVT_TILE_PLAY, discard);
}

TileSet::Tiles DeckBase::getSelectedTileIds() const {
    Tiles tiles;
    for (const auto& tile : m_selected) tiles.push_back(tile->getTileId());
    return tiles;
}

void DeckBase::up(const Tiles& tiles) {
    // After up({5}), up({5, 7}) keeps the raised 5 and raises the 7; up({7}) then lowers the 5. An
    // id raises all its touchable copies, so repeating it adds nothing.
    auto before = std::exchange(m_selected, {});
    for (const int id : tiles) {
        const auto matches = [id](const TouchTile* tile) { return tile->getTileId() == id && tile->getTouch(); };
        std::ranges::copy_if(before, std::back_inserter(m_selected), matches);
        if (std::erase_if(before, matches) > 0) continue;

        for (TouchTile* tile : row()) {
            // A tile that is already up for another reason, such as a tap, is not taken into the
            // selection.
            if (!matches(tile) || tile->getIsUp()) continue;
            tile->setIsUp(true);
            m_selected.push_back(tile);
        }
    }
    // What remains was raised by the last call and is no longer asked for, or can no longer be
    // touched.
    for (const auto& tile : before) tile->setIsUp(false);
}

void DeckBase::check() {
    m_selected.clear();
    std::ranges::copy_if(row(), std::back_inserter(m_selected), &TouchTile::getIsUp);
}

void DeckBase::setTouch(TouchTile* tile, bool canTouch) {
    tile->setTouch(canTouch);
    // Keeps getSelectedTileIds() from answering a tile that may no longer be chosen.
    if (!canTouch) std::erase(m_selected, tile);
}

void DeckBase::showAllUpArrow(const Tiles& tiles) {
    m_upArrowTags.clear();
    for (TouchTile* tile : row()) {
        tile->setUpArrowVisible(game::contains(tiles, tile->getTileId()));
        if (tile->getUpArrowVisible()) m_upArrowTags.push_back(tile->getTag());
    }
}

void DeckBase::restoreArrow(TouchTile* tile) {
    if (game::contains(m_upArrowTags, tile->getTag())) tile->setUpArrowVisible(true);
}

// The arrow gives way to the panel that tells what the hand would wait for.
void DeckBase::showReadyHint(TouchTile* tile) {
    // A drag calls this on every move; once the arrow is hidden the event is not sent again.
    if (!tile->getUpArrowVisible()) return;
    tile->setUpArrowVisible(false);
    dispatchEvent(NTF_READY_TILEID, tile->getTileId());
}

void DeckBase::showSameTileMyToken() {
    const auto tiles = row();
    const auto raised = std::ranges::find_if(tiles, &TouchTile::getIsUp);
    if (raised != tiles.end()) dispatchEvent(NTF_SHOW_SAME_TILE, (*raised)->getTouchInfo());
}

void DeckBase::movePlayTipVisible() {
    if (!m_canPlay) return;
    // A drag begun before the turn has not shown the line, because selectMove() shows it only in
    // turn.
    if (!m_singleTouchPlay && m_isDragging) m_moveLine->setVisible(true);
    // The finger may hold a tile that a newly drawn one of the missing suit has barred; the row is
    // then rebuilt from the model.
    if (m_picked && isBarredByMissingSuit(m_picked)) {
        dispatchEvent(NTF_REMOVE_TILESTAND, SEAT::Self);
        updateTilePrePos();
        dispatchEvent(NTF_RESET_SAME_TILES);
    }
    m_slideHint->showSliderHand(revealsSlideHint());
}

void DeckBase::setMovePlayTipVisible(bool visible) {
    m_slideHint->setVisible(visible);
    m_moveLine->setVisible(visible);
}
