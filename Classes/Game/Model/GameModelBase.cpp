/*
 * Keeps one hand's turn, tiles and flags in m_hand, which `reset` replaces whole, while the
 * banker's seat and the restored melds live beside it and stay. Lookups of tiles by seat go
 * through tilesOf and editTiles, whose hasSeat check turns a seat the table lacks into empty tiles
 * or null. Tile queries by screen seat first ask TableModel for the real seat and put the screen
 * seat back into the answer. A seat's tile list and its handCount are separate: changing one does
 * not change the other.
 */
#include "Game/Model/GameModelBase.h"

#include <algorithm>

#include "App/Util/PositionUtil.h"
#include "ChangSha/Rules/TileFunctions.h"
#include "Engine/Core/Log.h"
#include "Game/Model/TableModel.h"

using Tiles = GameModelBase::Tiles;

void GameModelBase::reset() {
    m_hand = {};
    // The flag lies outside Hand, so the line above does not touch it: it is false in a fresh
    // model and true after a reset.
    m_grabState = true;
}

void GameModelBase::setCurGrabTile(int tile) {
    m_hand.curTile = tile;
    m_grabState = true;
}

void GameModelBase::setCurDiscardTile(int tile) {
    m_hand.curTile = tile;
    m_grabState = false;
}

bool GameModelBase::getSystemPlay() const {
    return getTrusteeship() || getHandReady() || getAutoPlay();
}

bool GameModelBase::hasMissingSuitInHand() const {
    const auto isMissing = [suit = getMissingSuit()](int tile) { return game::suitOf(tile) == suit; };
    return getMissingSuit() != kNoSuit && std::ranges::any_of(tilesOf(mySeat()).hand, isMissing);
}

engine::Vec2 GameModelBase::getRoleGrabPos(int screenSeat) const {
    if (!isOneOfFour(screenSeat)) return {};
    // Until a position is set, and again after `reset`, the seat's default position is the answer.
    return m_hand.grabPositions[screenSeat].value_or(util::PositionUtil::getPosRoleGrab(screenSeat, kMaxSeats));
}

void GameModelBase::setRoleGrabPos(int screenSeat, engine::Vec2 position) {
    if (isOneOfFour(screenSeat)) m_hand.grabPositions[screenSeat] = position;
}

QYHANDTILES GameModelBase::getHandTiles(int seat) const {
    return hasSeat(seat) ? QYHANDTILES{seat, tilesOf(seat).hand} : QYHANDTILES{};
}

QYVIEWHANDTILES GameModelBase::getViewHandTiles(int screenSeat) const {
    const int seat = model<TableModel>().getRealSeat(screenSeat);
    return hasSeat(seat) ? QYVIEWHANDTILES{screenSeat, tilesOf(seat).hand} : QYVIEWHANDTILES{};
}

void GameModelBase::setHandTiles(int seat, Tiles tiles) {
    if (SeatTiles* own = editTiles(seat)) own->hand = std::move(tiles);
}

void GameModelBase::addHandTiles(int seat, int tile) {
    if (SeatTiles* own = editHand(seat, "addHandTiles")) own->hand.push_back(tile);
}

void GameModelBase::deleteHandTiles(int seat, int tile, int count) {
    if (SeatTiles* own = editHand(seat, "deleteHandTiles")) own->deleteHandTiles(tile, count);
}

void GameModelBase::deleteChowFromHand(int seat, const Tiles& chow, const char* operation) {
    SeatTiles* own = editHand(seat, operation);
    if (!own || chow.size() != 3) return;
    // With the chow {5, 4, 6} the 5 was claimed from a discard and never entered this hand, so
    // just the 4 and the 6 go.
    own->deleteHandTiles(chow[1], 1);
    own->deleteHandTiles(chow[2], 1);
}

int GameModelBase::getHandTilesNum(int seat) const {
    return hasSeat(seat) ? m_hand.seats[seat].handCount : -1;
}

void GameModelBase::setHandTilesNum(int seat, int count) {
    // The relative updates end here too: addHandTilesNum takes away -1, so 13 becomes 14, and for
    // no such seat this check drops what was computed from -1.
    if (hasSeat(seat)) m_hand.seats[seat].handCount = count;
}

void GameModelBase::addOutTiles(int seat, int tile) {
    if (SeatTiles* own = editTiles(seat)) own->outs.push_back(tile);
}

void GameModelBase::deleteOutTiles(int seat, int tile) {
    if (SeatTiles* own = editTiles(seat)) own->deleteOut(tile);
}

void GameModelBase::addPongTiles(int seat, int tile) {
    if (SeatTiles* own = editTiles(seat)) own->pongs.push_back(tile);
}

void GameModelBase::deletePongTiles(int seat, int tile) {
    if (SeatTiles* own = editTiles(seat)) own->deletePong(tile);
}

void GameModelBase::addChowTiles(int seat, Tiles chow) {
    if (SeatTiles* own = editTiles(seat)) own->chows.push_back(std::move(chow));
}

void GameModelBase::addPatternKong(int seat, const QYTILEPATTERNITEM& kong) {
    SeatTiles* own = editTiles(seat);
    // The check compares the tile and not the kind, so a kong stored with another kind must be
    // deleted before it can be added with a new one.
    if (own && !game::contains(own->kongTiles(), kong.tile)) own->kongs.push_back(kong);
}

void GameModelBase::deleteKongTiles(int seat, int tile) {
    if (SeatTiles* own = editTiles(seat)) own->deleteKong(tile);
}

QYBOARDTILEINFO GameModelBase::getBoardTiles(int seat) const {
    // Restored melds are bound by the four slots alone and not by hasSeat, which a derived model
    // may narrow.
    return isOneOfFour(seat) ? m_boards[seat] : QYBOARDTILEINFO{};
}

QYBOARDTILEINFO GameModelBase::getViewBoardTiles(int screenSeat) const {
    const int seat = model<TableModel>().getRealSeat(screenSeat);
    if (!isOneOfFour(seat)) return {};
    return {screenSeat, m_boards[seat].melds, m_boards[seat].hand_left};
}

void GameModelBase::addBoardTiles(const QYBOARDTILEINFO& board) {
    if (isOneOfFour(board.seat)) m_boards[board.seat] = board;
}

std::map<int, bool> GameModelBase::getSeatReadyData() const {
    std::map<int, bool> ready;
    for (int seat = 0; seat < kMaxSeats; ++seat) ready[seat] = m_hand.seats[seat].ready;
    return ready;
}

void GameModelBase::updateSeatReady(int seat, bool ready) {
    if (!hasSeat(seat)) return;
    m_hand.seats[seat].ready = ready;
    if (ready) engine::log("流程：[%d]号玩家 >>>报听", seat);
}

void GameModelBase::updateSeatFirst(int seat, bool first) {
    if (hasSeat(seat)) m_hand.seats[seat].first = first;
}

int GameModelBase::getRemainTiles(int tile) const {
    // Other seats' concealed tiles are left out even where their lists are filled, since the
    // player has not seen them.
    int seen = game::countOf(tilesOf(mySeat()).hand, tile);
    for (const SeatTiles& seat : m_hand.tiles) {
        seen += game::countOf(seat.outs, tile);
        // A pong or kong is stored as a single tile, so one pong of a tile plus one discard of it
        // counts as 3 + 1 = 4 seen.
        seen += 3 * game::countOf(seat.pongs, tile);
        seen += 4 * game::countOf(seat.kongTiles(), tile);
        for (const Tiles& chow : seat.chows) seen += game::countOf(chow, tile);
    }
    return std::max(0, game::kCopies - seen);
}

int GameModelBase::getTilesPairsNum(const Tiles& tiles) {
    std::map<int, int> copies;
    int pairs = 0;
    // Every second copy completes a pair: three equal tiles give one pair, four give two.
    for (const int tile : tiles) pairs += ++copies[tile] % 2 == 0;
    return pairs;
}

int GameModelBase::mySeat() {
    return model<TableModel>().getMyRealSeat();
}

const SeatTiles& GameModelBase::tilesOf(int seat) const {
    // Static, so that the returned reference stays valid after the call.
    static const SeatTiles kNone;
    return hasSeat(seat) ? m_hand.tiles[seat] : kNone;
}

Tiles GameModelBase::myHandWithout(int discard) const {
    // Works on a copy, so trying out a discard leaves the stored hand unchanged.
    Tiles hand = tilesOf(mySeat()).hand;
    game::removeFirst(hand, discard);
    return hand;
}

SeatTiles* GameModelBase::editHand(int seat, const char* operation) {
    SeatTiles* own = editTiles(seat);
    if (!own) engine::log("%s::%s >> error: 没有[seatid=%d]玩家的手牌数据！", getName(), operation, seat);
    return own;
}
