/*
 * Routes a table's plays and claims to three kinds of nodes per seat: hands, discard areas and
 * meld flights. A discard goes through tilePlay, which may start its flight, and tilePlayEnd,
 * which hands the finished list to the rows. A claim goes to the hand first and then to the
 * flights, which animate or merely record it. The player's own discard takes a separate path,
 * because a seat without a hand here is treated as SEAT::Self.
 */
#include "Game/View/SeatTiles/RoleTilesLayerBase.h"

#include "App/Util/PositionUtil.h"
#include "Game/Model/CurrentGameModel.h"
#include "Game/Model/TableModel.h"
#include "Shared/Events/TableEvents.h"

using util::PositionUtil;

namespace {

// The nodes are looked up by screen seat, but getHandTilesNum, getHuTiles and getOutTiles are
// asked with the real seat that this returns. getViewHandTiles and getViewBoardTiles take the
// screen seat, so the two must not be mixed.
int realSeatOf(int seat) {
    return model<TableModel>().getRealSeat(seat);
}

}  // namespace

void RoleTilesLayerBase::addHand(int seat, const RefPtr<TileHandInBase>& hand) {
    hand->setHandInSeat(seat);
    hand->setTileHandInScale(getHandScale());
    m_hands.push_back(
        add(hand, {.at = PositionUtil::getPosRoleDeck(seat, m_seatTotal), .scale = WindowUtil::scaleFit}));
}

void RoleTilesLayerBase::addDiscards(int seat) {
    const auto discards = make<RolePlayNode>(directionOfSeat(seat, m_seatTotal), m_seatTotal);
    discards->setUserSeat(seat);
    m_discards.push_back(add(discards, {.at = PositionUtil::getPosRolePlay(seat, m_seatTotal),
                                        .scale = WindowUtil::scaleFit,
                                        .z = seat == SEAT::Self ? 1 : 0}));
}

void RoleTilesLayerBase::addFlights(int seat, const RefPtr<PongKongNode>& flights) {
    flights->setSeat(seat);
    flights->setPongKongScale(getHandScale());
    // The seat's hand must have been added before, since its position is read here. Position and
    // scales match the hand's, so that a flight ends where the hand holds the meld.
    m_meldFlights.push_back(add(flights, {.at = handOf(seat)->getPosition(), .scale = WindowUtil::scaleFit}));
}

void RoleTilesLayerBase::updateDeck() {
    for (auto* hand : m_hands) {
        hand->setTileHandInScale(getHandScale());
        hand->refresh(currentGameModel().getHandTilesNum(realSeatOf(hand->getHandInSeat())));
    }
}

void RoleTilesLayerBase::grab(const QYTILEPLAY& play) {
    if (auto* hand = handOf(play.seat)) hand->grabTile(play);
}

void RoleTilesLayerBase::updateAfterHu() {
    for (auto* hand : m_hands) {
        const int seat = hand->getHandInSeat();
        hand->updateAfterHu(currentGameModel().getViewHandTiles(seat));
        hand->addHuTile(currentGameModel().getHuTiles(realSeatOf(seat)));
    }
}

void RoleTilesLayerBase::showBoardTiles() {
    for (auto* hand : m_hands) {
        const QYBOARDTILEINFO board = currentGameModel().getViewBoardTiles(hand->getHandInSeat());
        hand->showBoardTiles(board);

        PongKongNode& flights = flightsOf(hand->getHandInSeat());
        // The records are rebuilt from the board. Without the clearing, melds recorded earlier
        // would count twice and the next flight would land too far along.
        flights.clear();
        for (const auto& claim : claimsOf(board)) flights.addPongKongData(claim);
    }
}

void RoleTilesLayerBase::userTilesClear(int seat) {
    if (auto* hand = handOf(seat)) {
        hand->clear();
        flightsOf(seat).clear();
    }
    if (auto* discards = discardsOf(seat)) discards->tilePlayClear();
}

// The discard areas stay as they are; tilePlayedClear empties those.
void RoleTilesLayerBase::clear() {
    for (auto* hand : m_hands) hand->clear();
    for (auto* flights : m_meldFlights) flights->clear();
}

void RoleTilesLayerBase::tilePlayBegin(const QYTILEPLAY& play) {
    auto* discards = discardsOf(play.seat);
    if (!discards) return;
    discards->tilePlayBegin(
        {.tile = play.tile, .start = getUserDeckPlayInfo(play.seat), .isMulti = play.isMulti, .tiles = play.tiles});
}

void RoleTilesLayerBase::tilePlay(const QYTILEPLAY& play, int count) {
    // The tile is spoken before the seat is checked, so it is heard even when there is no discard
    // area to show it.
    voices().sayTile(play.tile);
    if (!discardsOf(play.seat)) return;

    if (auto* hand = handOf(play.seat)) {
        hand->tilePlay(play, count);
        tilePlayBegin(play);
    } else if (currentGameModel().getSystemPlay()) {
        removeTileStand(play.seat);
        tilePlayBegin(play);
    } else {
        confirmOwnDiscard(play.tile);
    }
}

// The tile that the player let go is already flying. If the game took another, the hand and the rows are redrawn.
void RoleTilesLayerBase::confirmOwnDiscard(int tile) {
    if (currentGameModel().getMyOptionTileId() != tile) {
        dispatchEvent(NTF_RESET_DECK, realSeatOf(SEAT::Self));
        removeTileStand(SEAT::Self);
    }
    // The choice is forgotten whether or not it matched, so that a later discard is not compared
    // with it.
    currentGameModel().setMyOptionTileId(kNoTile);
}

void RoleTilesLayerBase::tilePlayEnd(const QYTILEPLAY& play) {
    auto* discards = discardsOf(play.seat);
    if (!discards) return;
    discards->tilePlayEnd({.tile = play.tile,
                           .outTiles = currentGameModel().getOutTiles(realSeatOf(play.seat)),
                           .isMulti = play.isMulti,
                           .tiles = play.tiles});
}

// Finds where a discard's flight starts: the seat's usual out place, shifted by as much as the
// tile lay off the usual grab place. With the tile at (630, 90) and the grab place at (600, 100),
// the shift is (30, -10). A sideways seat adds (0, -10), the opposite seat (30, 0) and the
// player's own seat (30, 40).
Vec2 RoleTilesLayerBase::getUserDeckPlayInfo(int seat) const {
    const auto& state = currentGameModel();
    const int dir = directionOfSeat(seat, m_seatTotal);
    // The position where the player let go counts only for a tile played by hand. In system play
    // the player's seat uses its grab position, like the other seats.
    const bool isPlayedByHand = dir == SEAT::Self && !state.getSystemPlay();
    const Vec2 from = isPlayedByHand ? state.getDeckPlayPos() : state.getRoleGrabPos(dir);
    const Vec2 shift = from - PositionUtil::getPosRoleGrab(seat, m_seatTotal);

    const Vec2 out = PositionUtil::getPosTileOut(seat, m_seatTotal);
    return out + (isSideways(dir) ? Vec2{0, shift.y} : Vec2{shift.x, dir == SEAT::Self ? 40 : 0});
}

void RoleTilesLayerBase::tileRefreshOut(const QYVIEWHANDTILES& tiles, bool keepsArrow) {
    removeTileStand(tiles.seat);
    if (auto* discards = discardsOf(tiles.seat)) discards->tileRefreshOut(tiles.tiles, keepsArrow);
}

void RoleTilesLayerBase::tilePlayedClear() {
    for (auto* discards : m_discards) discards->tilePlayClear();
}

void RoleTilesLayerBase::removeTileStand(int seat) {
    if (auto* discards = discardsOf(seat)) discards->removeTileStand();
}

// The given seat is the one that keeps its arrow; the other discard areas lose theirs.
void RoleTilesLayerBase::removeArrow(int seat) {
    for (auto* discards : m_discards) {
        if (discards->getUserSeat() != seat) discards->removePlayArrow();
    }
}

void RoleTilesLayerBase::addPong(const QYTILEPLAY& play, int count) {
    auto* hand = handOf(play.seat);
    if (!hand) return;
    voices().sayClaim(TILE_PATTERN::Pong);
    // The hand takes the meld before the flight starts. When the flight has ended,
    // pongkongActionEnd tells the hand to show it.
    hand->addPong(play, count, false);
    flightsOf(play.seat).pongAction(play);
}

void RoleTilesLayerBase::addKong(const QYTILEPLAY& play, int count) {
    auto* hand = handOf(play.seat);
    if (!hand) return;
    voices().sayClaim(TILE_PATTERN::Kong);
    hand->addKong(play, count, false);
    // An added kong grows out of a pong that already lies there, so it is recorded without a
    // flight.
    isAddedKong(play) ? flightsOf(play.seat).addPongKongData(play) : flightsOf(play.seat).kongAction(play);
}

void RoleTilesLayerBase::addChow(const QYTILEPLAY& play, int count) {
    auto* hand = handOf(play.seat);
    if (!hand) return;
    voices().sayClaim(TILE_PATTERN::Chow);
    hand->addChow(play, count, false);
    // A chow does not fly either, but it has to be recorded, or the next pong or kong would land
    // on its place.
    flightsOf(play.seat).addPongKongData(play);
}

void RoleTilesLayerBase::pongkongActionEnd(const QYTILEPLAY& play) {
    if (auto* hand = handOf(play.seat)) hand->pongkongVisible();
}

void RoleTilesLayerBase::updateKongGrab(const QYTILEPLAY& play) {
    if (auto* hand = handOf(play.seat)) hand->updateKongGrab(play);
}

void RoleTilesLayerBase::showSameTile(const QYTOUCHTILEINFO& touched) {
    for (auto* discards : m_discards) discards->showSameTile(touched);
    for (auto* hand : m_hands) {
        // The hands drop the old light before they take the new one, so that copies of the tile
        // touched before do not stay lit.
        hand->resetSameTiles();
        hand->showSameTiles(touched);
    }
}

void RoleTilesLayerBase::resetShowSameTile(const QYTOUCHTILEINFO& released) {
    for (auto* discards : m_discards) discards->resetShowSameTile(released);
    for (auto* hand : m_hands) hand->resetSameTile(released);
}

void RoleTilesLayerBase::resetShowSameTiles() {
    for (auto* discards : m_discards) discards->resetShowSameTiles();
    for (auto* hand : m_hands) hand->resetSameTiles();
}
