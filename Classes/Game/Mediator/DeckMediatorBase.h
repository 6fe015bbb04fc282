#pragma once

#include "App/Framework/Mediator.h"
#include "Game/View/Hand/DeckLayerBase.h"

// Drives the own hand and the deal at any table. The moves of the other seats are the role-tiles mediator's.
class DeckMediatorBase : public Mediator {
protected:
    explicit DeckMediatorBase(std::string name);

    virtual DeckLayerBase& layer() const = 0;
    DeckBase& deck() const { return *layer().getDeck(); }

    // Redraws the hand for NTF_UPDATE_DECK.
    virtual void redrawHand() { resetDeck(); }
    // Plays the end of a deal that ran to its last step.
    virtual void endDeal() = 0;

    void showModelHand();
    void resetDeck();
    void showBoardTiles();

private:
    void onTileBegin(Vec2 point);
    void onTileFinish(Vec2 point);
    void onUpdateDeck();
    void onUpdateTouchPlay();
    void onOptionDiscard();
    void onUpdateTrusteeship();
    void onTilePlay(const QYTILEPLAY& play);
    void onClaim(void (DeckLayerBase::*add)(const QYTILEPLAY&), const QYTILEPLAY& play);
    void onDealEnd();
    void onCheckDealEnd();
    void onAfterHu();

    Vec2 m_touchStart;
};
