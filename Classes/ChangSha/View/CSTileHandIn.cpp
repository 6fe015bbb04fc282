/*
 * Handles another seat's hand at the Changsha table. A start-of-hand win hides the row of backs
 * and lays the shown tiles open until a timer, or the removal of the row, restores it. Lighting
 * the copies of a touched tile is extended from the base class to the chows among the melds.
 */
#include "ChangSha/View/CSTileHandIn.h"

#include "ChangSha/View/CSMeldViews.h"
#include "Game/View/SeatTiles/SameTile.h"

CSTileHandIn::CSTileHandIn(int dir, int count) : TileHandInBase(dir, count, kChangShaMelds) {}

void CSTileHandIn::updateHandHuAction(const QYVIEWHANDTILES& hand) {
    // Ends a showing that still runs, since its tiles would stay on the table once m_handHuTiles
    // is overwritten.
    handDealyHuAction();
    for (const auto& back : m_row) back->setVisible(false);
    m_handHuTiles = layOpen(hand.tiles);
    tickOnce(&CSTileHandIn::handDealyHuAction, kHandHuShowTime);
}

void CSTileHandIn::handDealyHuAction() {
    unTick(&CSTileHandIn::handDealyHuAction);
    // The exchange empties the list first, so a repeated call finds no tiles to remove.
    for (const auto& tile : std::exchange(m_handHuTiles, {})) tile->removeFromParent();
    for (const auto& back : m_row) back->setVisible(true);
}

void CSTileHandIn::removeRow() {
    handDealyHuAction();
    TileHandInBase::removeRow();
}

void CSTileHandIn::showSameTiles(const QYTOUCHTILEINFO& touched) {
    TileHandInBase::showSameTiles(touched);
    for (TileChow* chow : chowsWith(touched.tile)) chow->showSameTiles(touched.tile);
}

// A chow that also holds the lit tile keeps its light.
void CSTileHandIn::resetSameTile(const QYTOUCHTILEINFO& released) {
    if (isOtherCopy(released, getLitTile())) return;
    TileHandInBase::resetSameTile(released);
    for (TileChow* chow : chowsWith(released.tile)) {
        // Only chows without the tile that is lit now go dark.
        if (!chow->getTileCardById(getLitTile().tile)) chow->resetSameTiles();
    }
}

std::vector<TileChow*> CSTileHandIn::chowsWith(int tile) const {
    std::vector<TileChow*> chows;
    for (const auto& meld : getMeldRow().getMelds()) {
        auto* chow = dynamic_cast<TileChow*>(meld.view.get());
        if (chow && chow->getTileCardById(tile)) chows.push_back(chow);
    }
    return chows;
}
