// The moves that draw outside the round of turns: the kong, the kong with dice and the last tile of the wall.

#include "ChangSha/Offline/CSOfflineDefaultGame.h"
#include "ChangSha/Rules/CSAIUtils.h"
#include "ChangSha/Rules/TileFunctions.h"
#include "Engine/Core/Random.h"
#include "Shared/Events/TableEvents.h"

namespace {

constexpr int kHaiDiCountdown = 8;

// Says by how many tiles the hand shrinks: 4 if the seat held them all, 3 if another seat
// discarded the fourth, 1 if a pong already lies on the table.
int tilesFromHand(KONG_TYPE kind) {
    return kind == KONG_TYPE::Concealed ? 4 : kind == KONG_TYPE::Exposed ? 3 : 1;
}

// Adds the player's claim on a later tile to his claim on an earlier one. A win keeps its first tile.
void merge(QYCSOPTDATA& claim, const QYCSOPTDATA& later) {
    // The win types and the win's tile must belong together, so both stay with the first winning
    // tile. If the first tile allows a pong and the second a pong and a win, the claim ends with
    // both tiles under Pong and only the second under Hu.
    if (claim.huTypes.empty()) claim.huTypes = later.huTypes;
    for (const OPT_TYPE option : later.options) {
        if (!claim.offers(option)) claim.options.push_back(option);
    }
    for (const auto& [option, tiles] : later.optionTiles) {
        auto& merged = claim.optionTiles[option];
        if (option != OPT_TYPE::Hu || merged.empty()) merged.insert(merged.end(), tiles.begin(), tiles.end());
    }
}

}  // namespace

void CSOfflineDefaultGame::kong(bool isKongYao) {
    const int fromSeat = beginClaim();
    const int seat = m_model.getCurSeat();
    // Set before dealKong, which can lead straight into the steps that read them: dealKongAfter
    // chooses the kind of draw by lastKongIsKongYao, getWinType names the win by isAfterKongYao.
    m_hand.isAfterKongYao = m_hand.lastKongIsKongYao = isKongYao;
    if (isKongYao) dealHandReady(seat);
    // Has to be read before the next line clears the seat's flag. getMyOptData uses it to mark the
    // player's win on another seat's tile as Earthly when the banker made this kong in his first
    // turn.
    m_hand.seatFirst = seat == m_model.getBankerSeat() && m_model.getSeatFirst(seat);
    m_model.updateSeatFirst(seat, false);
    announce(isKongYao ? PROCESS::KongYao : PROCESS::Kong, seat, m_model.getCurTile());
    dealKong(seat, fromSeat, m_model.getCurTile());
}

void CSOfflineDefaultGame::dealKong(int seat, int fromSeat, int tile) {
    // Looked up while the pong is still there. After deletePongTiles below the answer would be
    // false, and the kong could not be robbed.
    const bool growsPong = game::contains(tilesOf(seat).pongs, tile);
    // The pong is tested first, since a tile the seat drew itself may also grow a pong: with a
    // pong of that tile it is Added, without one it is Concealed, and from another seat's discard
    // it is Exposed.
    const KONG_TYPE kind = growsPong ? KONG_TYPE::Added : fromSeat == seat ? KONG_TYPE::Concealed : KONG_TYPE::Exposed;
    onBoth([=](auto& table) {
        table.addPatternKong(seat, {tile, TILE_PATTERN::Kong, kind});
        table.deleteHandTiles(seat, tile, game::kCopies);
        table.deleteOutTiles(fromSeat, tile);
    });
    m_model.addKongNum(seat, kind);
    m_model.deleteHandTilesNum(seat, tilesFromHand(kind));

    m_hand.lastKong = {seat, tile, TILE_PATTERN::Kong, kind};
    dispatchEvent(NTF_SHOW_ACTION, {seat, m_hand.lastKongIsKongYao ? ACTION_TYPE::KongYao : ACTION_TYPE::Kong});
    dispatchEvent(NTF_TILE_KONG, m_hand.lastKong);
    dispatchEvent(NTF_READY_HAND_PANEL);
    dispatchEvent(NTF_TILE_REFRESH_OUT, fromSeat);

    onBoth([=](auto& table) { table.deletePongTiles(seat, tile); });
    // Only a kong that grows a pong can be robbed. The draw that follows a kong then waits: if the
    // player lets the win go, goOnAfterPass clears the flag and calls dealKongAfter.
    m_hand.isRobbingKong = growsPong && checkHasHu();
    if (m_hand.isRobbingKong) {
        doOptionHu();
    } else {
        dealKongAfter();
    }
}

// Queues nothing but wins: onlyWin drops pongs and other claims that checkDiscard finds, and adds
// the pass with which the player can decline.
bool CSOfflineDefaultGame::checkHasHu() {
    const int konger = m_hand.lastKong.seat;
    queueClaims(konger, [&](int seat) { return onlyWin(checkDiscard(seat, konger), true); });
    return !m_hand.optionQueue.empty();
}

void CSOfflineDefaultGame::dealKongAfter() {
    m_model.setTokenSeat(m_hand.lastKong.seat);
    // The turn stays with the seat that made the kong, so this is set before the Grab step runs.
    m_model.setNextSeat(m_hand.lastKong.seat);
    if (!m_hand.lastKongIsKongYao) {
        m_hand.isReplacementDraw = true;
        return checkProcess(PROCESS::Grab);
    }
    m_model.setDices({engine::Random::between(1, 6), engine::Random::between(1, 6)});
    dispatchEvent(NTF_KONGYAO_DEIC);
    tickOnce(&CSOfflineDefaultGame::dealKangYaoGetTiled, kRobotDelay);
}

void CSOfflineDefaultGame::dealKangYaoGetTiled() {
    // The player is offered this kong only if canKongYao holds, so the wall keeps at least one
    // tile afterwards: to draw 2 it must hold 3 or more.
    m_hand.kongYaoTiles.resize(m_model.getKongYaoNum());
    for (int& tile : m_hand.kongYaoTiles) tile = drawFromWall();
    dispatchEvent(NTF_TILE_REMAIN, m_rules.GetWallCardLeftNum());
    dispatchEvent(NTF_KONGYAO_GET_TILED, {m_hand.lastKong.seat, m_hand.kongYaoTiles});
    tickOnce(&CSOfflineDefaultGame::dealKangYaoGetOpt, kRobotDelay);
}

void CSOfflineDefaultGame::dealKangYaoGetOpt() {
    const int seat = m_hand.lastKong.seat;
    for (const int tile : m_hand.kongYaoTiles) {
        // The kong has made the seat ready, so isLocked holds for the player and getMyOptData can
        // offer him only a win and a pass.
        const auto choice =
            seat == kPlayer ? getMyOptData(tile, true) : CSAIUtils::searchBestOpt(tilesOf(seat), tile, false, false);
        // Each winning tile is recorded, so a seat can win on several of them at once.
        if (choice.offers(OPT_TYPE::Hu)) m_model.addWinnerHu(seat, {winOf(choice)});
    }
    if (const Tiles winning = m_model.getHuTiles(seat); !winning.empty()) {
        m_model.setCurGrabTile(winning.front());
        if (seat != kPlayer) return checkProcess(PROCESS::Hu);
        // No pass is offered here. The tile is kNoTile because the wins are already recorded in
        // the model, where hu() looks them up.
        return offerToPlayer({.options = {OPT_TYPE::Hu}, .optionTiles = {{OPT_TYPE::Hu, {kNoTile}}}});
    }
    dispatchEvent(NTF_CLEAR_READY_TIP);
    dispatchEvent(NTF_READY_HAND_PANEL);
    tickOnce(&CSOfflineDefaultGame::dealKangYaoDiscard, kRobotDelay);
}

void CSOfflineDefaultGame::dealKangYaoDiscard() {
    const int konger = m_hand.lastKong.seat;
    dispatchEvent(NTF_KONGYAO_GET_TILED_CLEAR);
    // The tiles never entered the hand, so they are only added to the discards, in the model and
    // the rules alike.
    for (const int tile : m_hand.kongYaoTiles) {
        onBoth([=](auto& table) { table.addOutTiles(konger, tile); });
        if (konger == kPlayer) dispatchEvent(NTF_TILE_FALL_END, kPlayer);
    }
    if (konger != kPlayer) {
        m_hand.pendingPlay = {
            .seat = konger, .tile = m_hand.kongYaoTiles.front(), .isMulti = true, .tiles = m_hand.kongYaoTiles};
        dispatchEvent(NTF_TILE_PLAY, m_hand.pendingPlay);
    }
    // Claims are gathered after all the tiles are out, so that a seat answers once for all of
    // them.
    queueClaims(konger, [&](int seat) { return checkKongYaoDisCard(seat, konger); });
    m_hand.optionQueue.empty() ? passTurnAfter(konger) : doOptionQueue();
}

// A robot claims only the first tile, but wins on either.
QYCSOPTDATA CSOfflineDefaultGame::checkKongYaoDisCard(int seat, int fromSeat) {
    QYCSOPTDATA claim;
    for (bool isFirst = true; const int tile : m_hand.kongYaoTiles) {
        const auto onTile = seat == kPlayer
                                ? getMyOptData(tile, false, fromSeat)
                                : CSAIUtils::searchBestResponse(seat, tilesOf(seat), tile, fromSeat, false, false);
        const bool wins = onTile.offers(OPT_TYPE::Hu);
        if (wins) m_model.addWinnerHu(seat, {winOf(onTile)});
        if (seat == kPlayer) {
            // The player gets one offer covering all the tiles. For a robot a later win replaces
            // an earlier pong, while a later tile without a win changes nothing.
            merge(claim, onTile);
        } else if (wins || (isFirst && !onTile.offers(OPT_TYPE::Pass))) {
            claim = onTile;
        }
        isFirst = false;
    }
    return claim;
}

// From now on the seat is offered nothing but a win, and what it draws is discarded for it.
void CSOfflineDefaultGame::dealHandReady(int seat) {
    m_model.updateSeatReady(seat, true);
    dispatchEvent(NTF_ROLE_MARK, {ROLE_MARK::Ready, 0, seat});
    updateProcess(PROCESS::HandReady, kNoCountdown, seat);
}

void CSOfflineDefaultGame::haiDi() {
    dispatchEvent(NTF_OPTION_AUTO_CLICK, false);
    m_hand.isHaiDi = true;
    dispatchTilePlayEnd();
    // The capture draws the tile once, before onBoth runs, so the model and the rules get the same
    // one.
    onBoth([tile = drawFromWall()](auto& table) { table.setCurGrabTile(tile); });
    dispatchEvent(NTF_TILE_REMAIN, 0);
    // Kept for getNextBanker: if nobody takes the tile, the seat whose turn it was becomes banker.
    // dealHaiDi puts the taker in its place.
    m_model.setCurSeat(m_hand.haiDiSeat = m_model.getNextSeat());
    checkNeedHaiDi();
}

// The player is always asked; a robot wants the tile only for a ready hand.
void CSOfflineDefaultGame::checkNeedHaiDi() {
    updateProcess(PROCESS::HaiDi, kHaiDiCountdown, m_hand.haiDiSeat);
    dispatchEvent(NTF_HAIDI_ACTION, m_model.getCurTile());
    queueClaims(kNoSeat, [this](int seat) {
        QYCSOPTDATA wish;
        // A robot that is not ready returns an empty wish.
        if (seat == kPlayer || isReady(seat)) wish.offer(OPT_TYPE::HaiDi, {kNoTile});
        if (seat == kPlayer) wish.options.push_back(OPT_TYPE::Pass);
        return wish;
    });
    doOptionQueue();
}

void CSOfflineDefaultGame::dealHaiDi() {
    dispatchEvent(NTF_TABLE_TIP_CLEAR);
    dispatchEvent(NTF_HAIDI_ACTION_CLEAR);
    const int seat = m_hand.haiDiSeat = m_model.getTokenSeat();
    const int tile = m_model.getCurTile();
    m_model.setCurSeat(seat);
    m_model.addHandTilesNum(seat);
    m_model.updateSeatReady(seat, true);
    updateProcess(PROCESS::HaiDi, kTurnCountdown, seat);

    if (seat != kPlayer) {
        dispatchEvent(NTF_TILE_GRAB, {seat, tile});
        return tickOnce(&CSOfflineDefaultGame::onAIHaiDiGrab, kRobotDelay);
    }
    // Worked out before takeIntoHand, because getMyOptData adds the tile to the hand itself and
    // would otherwise count it twice. The win comes without a pass.
    const QYCSOPTDATA win = onlyWin(getMyOptData(tile, true), false);
    takeIntoHand(seat, tile);
    dispatchEvent(NTF_TILE_GRAB, {seat, tile});
    win.options.empty() ? tickOnce(&CSOfflineDefaultGame::delayDealDiscard, kRobotDelay) : selfGrabFunc(win);
}

void CSOfflineDefaultGame::onAIHaiDiGrab() {
    const int tile = m_model.getCurTile();
    const QYCSOPTDATA choice = robotTakes(m_model.getCurSeat(), tile);
    // Whatever else the robot might choose, a tile that does not win goes straight out again.
    choice.offers(OPT_TYPE::Hu) ? playRobotChoice(choice) : dealDiscard(tile);
}
