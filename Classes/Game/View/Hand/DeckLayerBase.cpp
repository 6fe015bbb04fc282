/*
 * Adds the deal and then the hand, in the order the members are declared, and answers a claim with
 * its voice, then a meld that takes tiles from the row.
 */
#include "Game/View/Hand/DeckLayerBase.h"

DeckLayerBase::DeckLayerBase(const RefPtr<DealLayerBase>& deal, const RefPtr<DeckBase>& deck)
    : m_deal(add(deal)), m_deck(add(deck, {.scale = WindowUtil::scaleFit})) {}

void DeckLayerBase::addPong(const QYTILEPLAY& play) {
    voices().sayClaim(TILE_PATTERN::Pong);
    m_deck->addPong(play, false);
}

void DeckLayerBase::addKong(const QYTILEPLAY& play) {
    voices().sayClaim(TILE_PATTERN::Kong);
    m_deck->addKong(play, false);
}

void DeckLayerBase::addChow(const QYTILEPLAY& play) {
    voices().sayClaim(TILE_PATTERN::Chow);
    m_deck->addChow(play, false);
}
