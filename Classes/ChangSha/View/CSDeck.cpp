/*
 * Swaps the row of cards for an open set of tiles after a start-of-hand win, and later puts the
 * row back. A timer ends the show; `update`, `updateAfterHu` and `clear` end it early, before the
 * base class works on the cards.
 */
#include "ChangSha/View/CSDeck.h"

#include "ChangSha/View/CSMeldViews.h"

CSDeck::CSDeck(const QYVIEWHANDTILES& hand) : DeckBase(hand, kChangShaMelds) {}

void CSDeck::handHuAction(QYVIEWHANDTILES hand) {
    if (hand.seat != SEAT::Self) return;
    // Ends a show that is still running, so that its tiles and timer do not outlive the new one.
    myHandDealyHuAction();

    for (const auto& card : m_cards) card->setVisible(false);
    sortTiles(hand.tiles, kNoSuit);
    m_handHuTiles = add(make<TileSet>());
    m_handHuTiles->setTileDistance(kLyingDistance);
    m_handHuTiles->refreshTilesPattern(hand);
    setSize(m_handHuTiles->getSize());
    moveToMiddle();
    tickOnce(&CSDeck::myHandDealyHuAction, kHandHuShowTime);
}

void CSDeck::myHandDealyHuAction() {
    if (!m_handHuTiles) return;
    unTick(&CSDeck::myHandDealyHuAction);
    // The member is emptied here, so a further call returns at once.
    std::exchange(m_handHuTiles, nullptr)->removeFromParent();
    for (const auto& card : m_cards) card->setVisible(true);
    setSize(m_rowSize);
    moveHome();
}

bool CSDeck::update(Tiles tiles, int missingSuit, bool autoPlay) {
    myHandDealyHuAction();
    return DeckBase::update(std::move(tiles), missingSuit, autoPlay);
}

void CSDeck::updateAfterHu() {
    myHandDealyHuAction();
    DeckBase::updateAfterHu();
}

void CSDeck::clear() {
    myHandDealyHuAction();
    DeckBase::clear();
}
