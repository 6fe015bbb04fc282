/*
 * Once the hand is laid down, an update ignores the tiles it is given and redraws the model's hand
 * lying, until clear() ends that state.
 */
#include "Game/View/Hand/Deck.h"

#include "LocalStorage/Model/LocalStorageModel.h"

bool Deck::update(Tiles tiles, int missingSuit, bool autoPlay) {
    if (!m_isLaidDown) return DeckBase::update(std::move(tiles), missingSuit, autoPlay);
    setAutoPlay(autoPlay);
    updateTileLie();
    return true;
}

void Deck::clear() {
    m_isLaidDown = false;
    DeckBase::clear();
}

void Deck::updateBrightTiles() {
    m_isLaidDown = true;
    updateTileLie();
}

bool Deck::revealsSlideHint() const {
    auto& storage = model<LocalStorageModel>();
    return storage.getRecordOnlineGameCount() == 0 && storage.getRecordOfflineGameCount() == 0;
}

// Each meld counts as three tiles, even a kong: 8 tiles and 2 melds make 8 + 6 = 14.
bool Deck::setsLastTileApart() const {
    constexpr int kFullHand = 14;
    return getCardCount() + 3 * getMeldRow().getCount() == kFullHand;
}
