/*
 * Builds the row of the own hand, gives each card its slot and bars tiles outside the missing
 * suit. Ids, cards and slots are lists that share one index, and a card's tag is made from it, so
 * a new row needs new tags and slots and must drop the touch state of the old one. update() fills
 * the row, and updateTilesPos() then places it and tells the model where the next drawn tile
 * lands.
 */
#include "Game/View/Hand/DeckBase.h"

#include "App/Util/PositionUtil.h"
#include "ChangSha/Rules/TileFunctions.h"
#include "Game/Model/CurrentGameModel.h"
#include "Game/Model/TableModel.h"
#include "Game/View/Tiles/TileAnimations.h"
#include "Shared/Events/TableEvents.h"

namespace {

constexpr float kDrawnTileGap = 20;

}  // namespace

DeckBase::DeckBase(const QYVIEWHANDTILES& hand, const MeldStyle& style)
    : m_style(style), m_seat(hand.seat), m_melds(*this, style, SEAT::Self) {
    // The hand is scaled by scaleFit, so window units are divided by it: a width of 1200 at scale
    // 1.5 gives 400, less 50 is 350.
    const Vec2 lineAt{WindowUtil::sizeDevice.width / 2 / WindowUtil::scaleFit - 50, 230};
    m_moveLine = add(sprite("bg/bg_move_play_line.png"), {.at = lineAt, .visible = false});
    m_slideHint = add(make<SlideHint>());
    // An override in a derived class cannot run yet during construction, so the base form is named
    // outright.
    DeckBase::update(hand.tiles, kNoSuit, false);

    // The tiles keep their touches, so the hand itself hears only those that begin elsewhere.
    setTouchEnabled(true);
    setSwallowsTouches(false);
}

bool DeckBase::update(Tiles tiles, int missingSuit, bool autoPlay) {
    std::erase_if(tiles, std::not_fn(TileCard::isValidId));
    m_autoPlay = autoPlay;
    // Undoes moveToMiddle(), which an open hand has gone through.
    moveHome();
    const bool isWhole = TileSet::update(std::move(tiles), missingSuit, autoPlay);
    refreshMissingSuit();
    return isWhole;
}

void DeckBase::refresh() {
    TileSet::refresh();
    adoptRow();
}

// Whatever was going on with the old tiles is over.
void DeckBase::adoptRow() {
    m_picked.reset();
    m_selected.clear();
    m_isDragging = false;
    m_moveLine->setVisible(false);
    // Clearing the leaving tile makes finishInsert() do nothing, and cancelling the callback keeps
    // an old insert from ending on the new row.
    m_leavingTile = kNoTile;
    unTick(&DeckBase::insertCallBack);

    // slotOf() and playInsertCard() get a card's index back from its tag, so tags must follow the
    // order of the row.
    for (int i = 0; i < getCardCount(); ++i) m_cards[i]->setTag(getTag(i));
    placeRow();
}

void DeckBase::placeRow() {
    const float start = m_melds.getLength();
    for (int i = 0; i < getCardCount(); ++i) {
        // Melds 300 long and a tile distance of 80 put the first slots at 300, 380 and 460.
        m_positions[i] = {start + i * getTileDistance(), 0};
        m_cards[i]->setX(m_positions[i].x);
    }
    setSize({start + m_rowSize.width, m_rowSize.height});
}

void DeckBase::updateTilesPos() {
    placeRow();
    // The gap goes into the slot as well as the card, so that a dragged last tile returns to its
    // place apart.
    if (!m_cards.empty() && setsLastTileApart()) m_cards.back()->setX(m_positions.back().x += kDrawnTileGap);

    const float y = util::PositionUtil::getPosRoleGrab(SEAT::Self, kMaxSeats).y;
    // Reads the width that placeRow() has just set, so it has to come after it.
    currentGameModel().setRoleGrabPos(SEAT::Self, {getWidth() + kDrawnTileGap, y});
}

void DeckBase::updateTilePrePos() {
    finishInsert();
    // Copied first, because the rebuild lays all slots out anew.
    const auto lastSlot = m_positions.empty() ? std::nullopt : std::optional(m_positions.back());
    rebuildFromModel();
    if (lastSlot && !m_cards.empty()) m_cards.back()->setPosition(m_positions.back() = *lastSlot);
}

void DeckBase::rebuild(Tiles tiles) {
    update(std::move(tiles), m_missingSuit, m_autoPlay);
    updateTilesPos();
}

void DeckBase::rebuildFromModel() {
    rebuild(currentGameModel().getMyHandTiles().tiles);
}

bool DeckBase::agreesWithModel() const {
    return game::isCompareVectorEqual(m_tiles, currentGameModel().getMyHandTiles().tiles);
}

std::vector<TouchTile*> DeckBase::row() const {
    std::vector<TouchTile*> tiles;
    for (const auto& card : m_cards) tiles.push_back(static_cast<TouchTile*>(card.get()));
    return tiles;
}

Vec2 DeckBase::slotOf(const TouchTile* tile) const {
    // A raised tile's slot lies higher by kRise, so putting the tile back keeps it raised.
    return {m_positions.at(getIndex(tile->getTag())).x, tile->getIsUp() ? TouchTile::kRise : 0};
}

void DeckBase::moveHome() {
    place({.at = util::PositionUtil::getPosRoleDeck(SEAT::Self, kMaxSeats), .anchor = Anchor::BottomLeft});
}

void DeckBase::moveToMiddle(float shift) {
    setAnchor(Anchor::Bottom);
    setX(WindowUtil::sizeDevice.width / 2 + shift);
}

void DeckBase::updateMissingSuit(int suit, bool autoPlay) {
    finishInsert();
    // Set only after the running insert has ended under the old suit, and before update(), whose
    // refreshMissingSuit() reads it.
    m_missingSuit = suit;
    update(m_tiles, suit, autoPlay);
}

// With suit 2 missing and suits 1, 2 and 3 in hand, suits 1 and 3 are barred; without a tile of
// suit 2 nothing is.
bool DeckBase::isBarredByMissingSuit(const TouchTile* tile) const {
    const auto isMissing = [this](int id) { return game::suitOf(id) == m_missingSuit; };
    return !isMissing(tile->getTileId()) && std::ranges::any_of(m_tiles, isMissing);
}

void DeckBase::refreshMissingSuit() {
    for (TouchTile* tile : row()) {
        if (!isBarredByMissingSuit(tile)) continue;
        const bool wasUp = tile->getIsUp();
        tile->setMissingSuit(false);
        tile->setTouch(false);
        if (m_autoPlay) tile->setMissingGrayVisible(false);
        if (wasUp) dispatchEvent(NTF_RESET_SAME_TILES);
    }
}

void DeckBase::clear() {
    m_melds.clear();
    removeWinTiles();
    removeCards();
    m_tiles.clear();
    setTileDistance(kStandingDistance);
    // Even with no cards left this matters: it cancels a running insert and resets the touch
    // state.
    refresh();

    m_upArrowTags.clear();
    m_lastTappedTag = engine::kNoTag;
    m_missingSuit = kNoSuit;
    m_canPlay = false;
    m_autoPlay = false;
    setMovePlayTipVisible(false);
}

void DeckBase::updateTileLie() {
    Tiles tiles = currentGameModel().getMyHandTiles().tiles;
    sortTiles(tiles, m_missingSuit);
    setTileDistance(kLyingDistance);
    refreshTilesPattern({SEAT::Self, std::move(tiles)});
    adoptRow();
    for (TouchTile* tile : row()) tile->setCanTouch(false);
    updateTilesPos();
    moveToMiddle();
}

void DeckBase::updateAfterHu() {
    removeWinTiles();
    updateTileLie();
    const bool hasWon = !currentGameModel().getHuTiles(model<TableModel>().getMyRealSeat()).empty();
    // Moves the hand 32, half a lying tile, to the left to make room for the winning tile.
    if (hasWon) moveToMiddle(-kLyingDistance / 2);
}

void DeckBase::addHuTile(int tile, Vec2 position) {
    TileCard* card = add(lyingTile(tile, SEAT::Self), {.at = position});
    if (!card) return;
    card->add(winningRing(0.6f, 1), {.at = card->getCenter()});
    m_winTiles.push_back(card);
}

void DeckBase::removeWinTiles() {
    for (const auto& tile : std::exchange(m_winTiles, {})) tile->removeFromParent();
}
