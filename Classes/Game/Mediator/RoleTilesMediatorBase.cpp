/*
 * Relays the table's tile events to the layer that a subclass supplies through layer(). Most
 * handlers hand the event's data straight on, while those for a played tile, a pong, a kong and a
 * chow add the hand count, and those for discards add the seat's out tiles. Both are read from the
 * current game model when the event arrives, so the model has to be up to date before the event is
 * sent. TableModel translates between the real seats that the model is asked with and the topo
 * seats that go to the layer.
 */
#include "Game/Mediator/RoleTilesMediatorBase.h"

#include "Game/Model/CurrentGameModel.h"
#include "Game/Model/TableModel.h"
#include "Shared/Events/TableEvents.h"

namespace {

// The play carries a topo seat, so it is turned into a real seat before the model is asked.
int handCountOf(const QYTILEPLAY& play) {
    return currentGameModel().getHandTilesNum(model<TableModel>().getRealSeat(play.seat));
}

}  // namespace

RoleTilesMediatorBase::RoleTilesMediatorBase(std::string name) : Mediator(std::move(name)) {
    // The lambdas call layer() when an event comes, not here: it is pure virtual and has no
    // implementation while this constructor runs.
    on(NTF_UPDATE_DECK, [this] { layer().updateDeck(); });
    on(NTF_TILE_GRAB, [this](const QYTILEPLAY& play) { layer().grab(play); });
    on(NTF_SHOW_BOARD_TILES, [this] { layer().showBoardTiles(); });
    on(NTF_UPDATE_AFTER_HU, [this] { layer().updateAfterHu(); });
    on(NTF_USER_TILES_CLEAR, [this](int seat) { layer().userTilesClear(seat); });
    on(NTF_DECK_CLEAR, [this] { layer().clear(); });

    on(NTF_TILE_PLAY_BEGIN, [this](const QYTILEPLAY& play) { layer().tilePlayBegin(play); });
    on(NTF_TILE_PLAY, [this](const QYTILEPLAY& play) { layer().tilePlay(play, handCountOf(play)); });
    on(NTF_TILE_PLAY_END, [this](const QYTILEPLAY& play) { layer().tilePlayEnd(play); });
    on(NTF_TILE_FALL_END, &RoleTilesMediatorBase::onTileFallEnd);
    on(NTF_TILE_REFRESH_OUT, &RoleTilesMediatorBase::onTileRefreshOut);
    on(NTF_RESET_DECK, &RoleTilesMediatorBase::onTileRefreshOut);
    on(NTF_REMOVE_ARROW, [this](int seat) { layer().removeArrow(seat); });
    on(NTF_REMOVE_TILESTAND, [this](int seat) { layer().removeTileStand(seat); });
    on(NTF_PLAYED_CLEAR, [this] { layer().tilePlayedClear(); });

    on(NTF_TILE_PONG, [this](const QYTILEPLAY& play) { layer().addPong(play, handCountOf(play)); });
    on(NTF_TILE_KONG, [this](const QYTILEPLAY& play) { layer().addKong(play, handCountOf(play)); });
    on(NTF_TILE_CHOW, [this](const QYTILEPLAY& play) { layer().addChow(play, handCountOf(play)); });
    on(NTF_PONGKONG_ACTION_END, [this](const QYTILEPLAY& play) { layer().pongkongActionEnd(play); });
    on(NTF_UPDATE_KONGGRAB, [this](const QYTILEPLAY& play) { layer().updateKongGrab(play); });

    on(NTF_SHOW_SAME_TILE, [this](const QYTOUCHTILEINFO& tile) { layer().showSameTile(tile); });
    on(NTF_RESET_SHOW_SAMETILE, [this](const QYTOUCHTILEINFO& tile) { layer().resetShowSameTile(tile); });
    on(NTF_RESET_SAME_TILES, [this] { layer().resetShowSameTiles(); });
}

// Takes a real seat, which goes to the model as it is and is translated only for the layer.
void RoleTilesMediatorBase::onTileRefreshOut(int realSeat) {
    layer().tileRefreshOut({model<TableModel>().getTopoSeat(realSeat), currentGameModel().getOutTiles(realSeat)},
                           false);
}

// Takes a topo seat, the reverse of onTileRefreshOut(): here the layer gets it unchanged and the
// model needs the translation. Mixing up the two would show one seat's discards at another.
void RoleTilesMediatorBase::onTileFallEnd(int seat) {
    layer().tileRefreshOut({seat, currentGameModel().getOutTiles(model<TableModel>().getRealSeat(seat))}, true);
}
