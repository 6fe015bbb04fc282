/*
 * Turns table events into calls on the own hand and on the deal animation, adding to the handlers
 * of DeckMediatorBase. The layer is made in onRegister from the current play type, and the
 * handlers need it to be there.
 */
#include "Game/Mediator/DeckMediator.h"

#include "Game/Model/GameModel.h"
#include "Game/Model/OnlineModel.h"
#include "Game/Model/TableModel.h"
#include "Shared/Events/TableEvents.h"

DeckMediator::DeckMediator() : DeckMediatorBase(NAME) {
    on(NTF_SHOW_TILET, &DeckMediator::onShowWall);
    on(NTF_DEAL_BEGIN, &DeckMediator::onDealBegin);
    on(NTF_SHOW_BOARD_TILES, &DeckMediator::onShowBoardTiles);
    on(NTF_OPTION_MISSING, &DeckMediator::onOptionMissing);
    on(NTF_OPTION_AUTO, &DeckMediator::onOptionAuto);
    on(NTF_UPDATE_BRIGHTTILES, [this](int seat) {
        if (seat == SEAT::Self) getDeck()->updateBrightTiles();
    });
}

void DeckMediator::onRegister() {
    m_layer.show(LAYER::TableParts, make<DeckLayer>(model<OnlineModel>().getPlayType()));
}

void DeckMediator::onShowWall() {
    // Marks the deal as running, so that NTF_CHECK_DEAL_END can cut it short until onUpdateDeck
    // marks it finished.
    getDeal()->setIsDealFinish(false);
    getDeal()->setTilesWallVisible(true);
}

void DeckMediator::onDealBegin() {
    // The banker is a real seat in the model and becomes a seat as seen on screen, which is what
    // SEAT::Self is compared with.
    const int banker = model<TableModel>().getTopoSeat(model<GameModel>().getBankerSeat());
    getDeal()->dealBegin(model<GameModel>().getMyHandTiles().tiles, banker,
                         getSeatCount(model<OnlineModel>().getPlayType()), banker == SEAT::Self);
}

void DeckMediator::onShowBoardTiles() {
    showBoardTiles();
    // Both seats are real ones here, so neither is converted.
    if (model<GameModel>().getCurSeat() == model<TableModel>().getMyRealSeat()) dispatchEvent(NTF_READY_HAND_TILE);
}

void DeckMediator::onOptionMissing() {
    deck().updateMissingSuit(model<GameModel>().getMissingSuit(), model<GameModel>().getAutoPlay());
    deck().updateTilesPos();
}

void DeckMediator::onOptionAuto() {
    deck().setAutoPlay(model<GameModel>().getAutoPlay());
    deck().refreshMissingSuit();
}
