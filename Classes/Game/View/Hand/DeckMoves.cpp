/*
 * Changes the row for draws, discards and melds, each ending a running insert before it touches
 * the tiles. A discard from inside the row is hidden, its neighbours close up and the drawn tile
 * is carried to its sorted place; insertCallBack() then takes the discard out for good. Until then
 * m_leavingTile marks the insert as running. After a draw or a discard the row is compared with
 * the model's hand and rebuilt if they differ.
 */
#include "ChangSha/Rules/TileFunctions.h"
#include "Game/Model/CurrentGameModel.h"
#include "Game/View/Hand/DeckBase.h"
#include "Game/View/Tiles/TileAnimations.h"
#include "Shared/Events/TableEvents.h"

namespace {

// The drawn tile is lifted, carried over so many tiles, and set down.
Action carry(Vec2 from, float toX, int tilesPassed) {
    // Passing 5 tiles takes 0.3 + 0.1 + 0.15 + 0.1 + 0.15 + 0.1 = 0.9 in all.
    const float height = from.y + 130;
    return act::sequence(act::moveTo(0.3f, {from.x, height}), act::delay(0.1f),
                         act::moveTo(0.03f * tilesPassed, {toX, height}), act::delay(0.1f),
                         act::moveTo(0.15f, {toX, 150}), act::moveTo(0.1f, {toX, 0}));
}

std::vector<int> withoutClaimed(std::vector<int> tiles, const QYTILEPLAY& claim) {
    if (claim.pattern == TILE_PATTERN::Kong) {
        // Takes every copy, so it serves a kong with one, three or four of its tiles in the row.
        std::erase(tiles, claim.tile);
    } else if (claim.pattern == TILE_PATTERN::Pong) {
        for (const int tile : {claim.tile, claim.tile}) game::removeFirst(tiles, tile);
    } else if (claim.chowTiles.size() == 3) {
        // The first chow tile is taken for the claimed one, which never was in the row: {3, 4, 5}
        // removes 4 and 5.
        for (const int tile : {claim.chowTiles[1], claim.chowTiles[2]}) game::removeFirst(tiles, tile);
    }
    return tiles;
}

}  // namespace

void DeckBase::addDeckGrabTile(int id) {
    finishInsert();
    TouchTile* tile = add(TouchTile::create(id), {.tag = getTag(getCardCount())});
    if (!tile) return;

    const Vec2 slot = currentGameModel().getRoleGrabPos(SEAT::Self);
    // The three lists grow together, since they share their index.
    m_tiles.push_back(id);
    m_cards.push_back(tile);
    m_positions.push_back(slot);
    tile->setCanTouch(false);
    // The bar is checked on landing, as the missing suit may change while the tile drops.
    dropDrawnTile(*tile, slot, 50, [this, tile] { tile->setCanTouch(!isBarredByMissingSuit(tile)); });

    // A drawn tile of the missing suit can bar tiles that were free until now.
    refreshMissingSuit();
    if (!agreesWithModel()) rebuildFromModel();
}

// A discard that the game made for the player ends the turn that the slide hint invited him to.
void DeckBase::playInsertCard(bool systemPlay, int tile) {
    m_slideHint->hideSliderHand();
    finishInsert();
    if (m_cards.empty()) return;
    TouchTile* played = findPlayed(systemPlay, tile);
    if (!played) return rebuildFromModel();

    // Must be set before either way on, as finishInsert() does nothing without it. The last tile
    // leaves no gap, so its insert ends at once.
    m_leavingTile = played->getTileId();
    if (played == m_cards.back()) return insertCallBack();
    played->setCanTouch(false);
    played->setVisible(false);
    tickOnce(&DeckBase::insertCallBack, runInsert(getIndex(played->getTag())));
}

TouchTile* DeckBase::findPlayed(bool systemPlay, int id) const {
    if (!systemPlay) return m_selected.empty() ? nullptr : m_selected.front().get();
    // Searching from the end prefers the drawn tile among equals, which leaves no gap to close.
    const auto tiles = row();
    const auto found = std::ranges::find(tiles.rbegin(), tiles.rend(), id, &TouchTile::getTileId);
    return found == tiles.rend() ? nullptr : *found;
}

// The slot in which the drawn tile belongs once the tiles between it and the gap have closed up.
int DeckBase::getInsertIndex(int gap) const {
    // With sort keys 1 4 6 9 and a drawn 7, discarding the 4 (gap 1) steps past the 6 and stops
    // before the 9, giving slot 2.
    const auto key = [this](int index) { return getSortTileId(m_cards[index]->getTileId(), m_missingSuit); };
    const int drawn = getCardCount() - 1;
    int index = gap;
    if (key(drawn) > key(gap)) {
        while (index < drawn && key(index + 1) <= key(drawn)) ++index;
    } else if (key(drawn) < key(gap)) {
        while (index > 0 && key(index - 1) > key(drawn)) --index;
    }
    return index;
}

// Starts the moves and answers how long they take.
float DeckBase::runInsert(int gap) {
    const int drawn = getCardCount() - 1;
    const int target = getInsertIndex(gap);
    const auto move = [this](int index, const Action& action) {
        m_cards[index]->stopAllActions();
        // An action stopped midway can leave the card partly faded.
        m_cards[index]->setOpacity(255);
        m_cards[index]->run(action);
        return action.duration;
    };
    const auto slide = [&](int from, int to, float duration) {
        return move(from, act::moveTo(duration, {m_positions[to].x, 0}));
    };
    constexpr float kCloseLeftwards = 0.3f;
    constexpr float kCloseRightwards = 0.2f;

    // At most one of these loops runs, depending on which side of the gap the target lies.
    for (int i = gap + 1; i <= target; ++i) slide(i, i - 1, kCloseLeftwards);
    for (int i = target; i < gap; ++i) slide(i, i + 1, kCloseRightwards);
    // The drawn tile has then already slid one slot left in the first loop.
    if (target == drawn) return kCloseLeftwards;
    if (target == gap && gap == drawn - 1) return slide(drawn, gap, kCloseRightwards);
    // A carry lasts at least 0.68, so its length also covers the slides beside it.
    return move(drawn, carry(m_cards[drawn]->getPosition(), m_positions[target].x, drawn - target));
}

// Cuts a running insert short, for a change that the model already has.
void DeckBase::finishInsert() {
    if (m_leavingTile == kNoTile) return;
    removeSelectTile(m_leavingTile, m_missingSuit, m_autoPlay);
    updateTilesPos();
    dispatchEvent(NTF_RESET_SAME_TILES);
}

void DeckBase::insertCallBack() {
    finishInsert();
    // finishInsert() itself does not compare, since the model may already hold the change that cut
    // the insert short.
    if (!agreesWithModel()) rebuildFromModel();
}

void DeckBase::addMeld(const QYTILEPLAY& play, bool immediate) {
    if (play.seat != m_seat) return;
    finishInsert();
    if (immediate) {
        m_melds.add(play);
        // Only the row moves over; the drawn tile's place in the model stays as it was.
        return placeRow();
    }

    if (isAddedKong(play)) {
        m_melds.kongClimbAction(play);
    } else if (const auto& meld = m_melds.add(play); play.pattern != TILE_PATTERN::Chow) {
        runClaimFlight(*this, *meld.view, meld.play, m_style, meld.home);
    }
    rebuild(withoutClaimed(m_tiles, play));
}

void DeckBase::showBoardTiles(const QYBOARDTILEINFO& board, int missingSuit) {
    finishInsert();
    // Another seat's board leaves the melds alone, but the missing suit still applies to the
    // rebuilt row.
    if (board.seat == m_seat) m_melds.restore(board);
    m_missingSuit = missingSuit;
    rebuild(m_tiles);
}
