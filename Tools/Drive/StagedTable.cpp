/*
 * Plays the part of the game for the tile views: a move changes the current game model first and
 * then dispatches the event that makes the views show it. Callers give screen seats; the model is
 * addressed through realSeat, while the play and meld events carry the screen seat. Hands change
 * through setHand and take, which keep the tile count in step. pong and kong also let the game run
 * for kClaimTime before they return.
 */
#include "Tools/Drive/StagedTable.h"

#include "App/Framework/View.h"
#include "ChangSha/Model/CSGameModel.h"
#include "ChangSha/Rules/TileFunctions.h"
#include "Game/Model/CurrentGameModel.h"
#include "Game/Model/GameModel.h"
#include "Game/Model/OnlineModel.h"
#include "Game/Model/TableModel.h"
#include "Shared/Events/TableEvents.h"
#include "Tools/Drive/Driver.h"

namespace {

constexpr float kClaimTime = 0.8f;

}  // namespace

StagedTable::StagedTable(Driver& game, PLAY_TYPE playType) : m_game(game), m_playType(playType) {
    model<OnlineModel>().setPlayType(playType);
    model<TableModel>().setMyTableUserId(kOfflineUserId);
    // The player is seated before the hands are set, because setHand maps its screen seats through
    // the same TableModel. With four seats the player gets real seat 3.
    model<TableModel>().updateUserSeated(kOfflineUserId, getSeatCount(playType) - 1);
    // Every seat gets the same tiles, so the table may hold more copies of a tile than a real set
    // has.
    for (int seat = 0; seat < getSeatCount(playType); ++seat)
        setHand(seat, {0, 0, 0, 4, 5, 17, 17, 17, 22, 23, 36, 36, 40});

    Node* cloth =
        appView->getLayer(LAYER::Main)->add(sprite("changsha/bg/bg_cs_table_back.jpg"), {.at = windowSize().center()});
    cloth->setScale(WindowUtil::scaleX, WindowUtil::scaleY);
    const std::string prefix = playType == PLAY_TYPE::ChangSha ? "CS" : "";
    appView->registerMediator(prefix + "RoleTilesMediator");
    appView->registerMediator(prefix + "DeckMediator");
}

GameModelBase& StagedTable::state() const {
    return currentGameModel();
}

int StagedTable::realSeat(int seat) const {
    return model<TableModel>().getRealSeat(seat);
}

void StagedTable::setHand(int seat, Tiles tiles) {
    // The model keeps the count apart from the tiles, so both are written. The size is read before
    // the tiles are moved away.
    state().setHandTilesNum(realSeat(seat), static_cast<int>(tiles.size()));
    state().setHandTiles(realSeat(seat), std::move(tiles));
}

void StagedTable::take(int seat, const Tiles& tiles) {
    // Changes a copy and writes it back through setHand, so that the count follows. A tile is
    // removed once for each time it is listed.
    Tiles hand = state().getHandTiles(realSeat(seat)).tiles;
    for (const int tile : tiles) game::removeFirst(hand, tile);
    setHand(seat, std::move(hand));
}

void StagedTable::showHands() {
    dispatchEvent(NTF_UPDATE_DECK);
}

void StagedTable::deal(int banker) {
    state().setBankerSeat(realSeat(banker));
    // The banker starts with one tile more than the others, fourteen instead of thirteen.
    setHand(banker, game::withTile(state().getHandTiles(realSeat(banker)).tiles, 8));
    dispatchEvent(NTF_SHOW_TILET);
    dispatchEvent(NTF_DEAL_BEGIN, DiceRoll{.sum = 5, .smaller = 2});
}

void StagedTable::fillDiscards(int count) {
    for (int seat = 0; seat < getSeatCount(m_playType); ++seat) {
        for (int i = 0; i < count; ++i) {
            // Steps through the number tiles so that neighbours differ: seat 1 takes indexes 5, 12
            // and 19, wrapping at the end of the array. The hands are left alone.
            state().addOutTiles(realSeat(seat), game::kNumberTiles[(7 * i + 5 * seat) % game::kNumberTiles.size()]);
        }
        // Unlike the play events, this one carries the real seat.
        dispatchEvent(NTF_TILE_REFRESH_OUT, realSeat(seat));
    }
}

void StagedTable::draw(int seat, int tile) {
    setHand(seat, game::withTile(state().getHandTiles(realSeat(seat)).tiles, tile));
    dispatchEvent(NTF_TILE_GRAB, QYTILEPLAY{.seat = seat, .tile = tile});
    if (seat == SEAT::Self) dispatchEvent(NTF_OPTION_DISCARD);
}

void StagedTable::discard(int seat, int tile) {
    take(seat, {tile});
    state().addOutTiles(realSeat(seat), tile);
    dispatchEvent(NTF_TILE_PLAY, QYTILEPLAY{.seat = seat, .tile = tile});
}

void StagedTable::land(int seat, int tile) {
    dispatchEvent(NTF_TILE_PLAY_END, QYTILEPLAY{.seat = seat, .tile = tile});
}

void StagedTable::pong(int seat, int tile) {
    // Only two tiles leave the hand, since the third is the claimed discard.
    take(seat, {tile, tile});
    dispatchEvent(NTF_TILE_PONG, QYTILEPLAY{seat, tile, TILE_PATTERN::Pong});
    m_game.wait(kClaimTime);
}

void StagedTable::kong(int seat, int tile, KONG_TYPE type) {
    take(seat, Tiles(game::kCopies, tile));
    dispatchEvent(NTF_TILE_KONG, QYTILEPLAY{seat, tile, TILE_PATTERN::Kong, type});
    m_game.wait(kClaimTime);
}

void StagedTable::chow(int seat, int lowest, int claimed) {
    take(seat, game::getBrightChowTileIds(lowest, claimed));
    dispatchEvent(NTF_TILE_CHOW,
                  QYTILEPLAY{seat, lowest, TILE_PATTERN::Chow, KONG_TYPE::None, game::getChowTileIds(lowest, claimed)});
}

void StagedTable::win(int seat, const Tiles& tiles) {
    // All the tiles are recorded before the single event, so the views update once. The hand
    // itself is not changed.
    for (const int tile : tiles) {
        m_playType == PLAY_TYPE::ChangSha ? model<CSGameModel>().addWinnerHu(realSeat(seat), {{tile}})
                                          : model<GameModel>().setHuTile(realSeat(seat), tile);
    }
    dispatchEvent(NTF_UPDATE_AFTER_HU);
}
