/*
 * Shows the tiles layer for the session's play type and passes two events on to it: a seat's ready
 * action, and an update of bright tiles, which is dropped unless the game model counts that seat
 * as bright.
 */
#include "Game/Mediator/RoleTilesMediator.h"

#include "Game/Model/GameModel.h"
#include "Game/Model/OnlineModel.h"
#include "Shared/Events/TableEvents.h"

RoleTilesMediator::RoleTilesMediator() : RoleTilesMediatorBase(NAME) {
    on(NTF_SHOW_ACTION, [this](const QYACTIONTYPE& action) {
        if (action.action == ACTION_TYPE::Ready) m_layer->updateShowReady(action.seat);
    });
    on(NTF_UPDATE_BRIGHTTILES, [this](int seat) {
        if (model<GameModel>().isBrightTopoSeat(seat)) m_layer->updateBrightTiles(seat);
    });
}

void RoleTilesMediator::onRegister() {
    const PLAY_TYPE playType = model<OnlineModel>().getPlayType();
    m_layer.show(LAYER::TableParts, make<RoleTilesLayer>(getSeatCount(playType), playType));
}
