/*
 * Turns table events into calls on the deck and deal views. The events mostly serve as signals:
 * the handlers fetch the hand, the banker, the missing suit or the auto-play state from the models
 * when they run, so the models must be up to date before an event is sent.
 */
#include "ChangSha/Mediator/CSDeckMediator.h"

#include "ChangSha/Model/CSGameModel.h"
#include "Game/Model/OnlineModel.h"
#include "Game/Model/TableModel.h"
#include "Shared/Events/TableEvents.h"

CSDeckMediator::CSDeckMediator() : DeckMediatorBase(NAME) {
    on(NTF_SHOW_TILET, [this] { getDeal()->showTilets(model<OnlineModel>().getPlayType()); });
    on(NTF_DEAL_BEGIN, &CSDeckMediator::onDealBegin);
    // Other play types that use this mediator ignore the event.
    on(NTF_SHOW_BOARD_TILES, [this] {
        if (model<OnlineModel>().getPlayType() == PLAY_TYPE::ChangSha) showBoardTiles();
    });
    on(NTF_OPTION_MISSING, &CSDeckMediator::onOptionMissing);
    on(NTF_OPTION_AUTO, &CSDeckMediator::onOptionAuto);
    on(NTF_HANDHU_ACTION, [this](const QYVIEWHANDTILES& hand) { getDeck()->handHuAction(hand); });
}

void CSDeckMediator::onDealBegin(const DiceRoll& dice) {
    // The model holds the banker as a table seat; getTopoSeat turns it into the place seen from
    // the player, which the deal view works with.
    getDeal()->dealBegin(model<TableModel>().getTopoSeat(model<CSGameModel>().getBankerSeat()), dice.sum, dice.smaller);
}

void CSDeckMediator::endDeal() {
    getDeal()->dealEnd(model<CSGameModel>().getMyHandTiles().tiles, true);
}

void CSDeckMediator::onOptionMissing() {
    deck().updateMissingSuit(model<CSGameModel>().getMissingSuit(), model<CSGameModel>().getAutoPlay());
}

void CSDeckMediator::onOptionAuto() {
    deck().setAutoPlay(model<CSGameModel>().getAutoPlay());
    deck().updateTilePrePos();
}
