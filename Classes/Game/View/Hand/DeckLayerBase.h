#pragma once

#include "Game/View/Deal/DealLayerBase.h"
#include "Game/View/Hand/DeckBase.h"
#include "Game/View/Voices.h"

// Holds the own hand over the deal animation, and speaks the player's claims.
class DeckLayerBase : public Layer {
public:
    DeckBase* getDeck() const { return m_deck; }
    DealLayerBase* getDeal() const { return m_deal; }

    void addPong(const QYTILEPLAY& play);
    void addKong(const QYTILEPLAY& play);
    void addChow(const QYTILEPLAY& play);

protected:
    DeckLayerBase(const RefPtr<DealLayerBase>& deal, const RefPtr<DeckBase>& deck);

    virtual TableVoices voices() const = 0;

private:
    DealLayerBase* m_deal;
    DeckBase* m_deck;
};
