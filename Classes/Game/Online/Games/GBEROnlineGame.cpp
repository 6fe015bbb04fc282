/*
 * Adds chows, the N2Ready declaration and open hands to the generic online game. Tokens from the
 * server become options, and the player's choice among them goes back through the game service.
 * Each move that the server reports first updates the open tiles in the GameModel and then runs
 * the shared handling. Moves name the real seat, while the open tiles are kept by screen seat, so
 * the seat is converted on the way.
 */
#include "Game/Online/Games/GBEROnlineGame.h"

#include "App/Framework/App.h"
#include "ChangSha/Rules/TileFunctions.h"
#include "Game/Model/GameModel.h"
#include "Game/Model/OnlineModel.h"
#include "Game/Model/TableModel.h"
#include "Game/Online/Games/DuelChallenge.h"
#include "Net/Socket/Services/GameService.h"
#include "Shared/Events/OnlineGameEvents.h"
#include "Shared/Events/TableEvents.h"
#include "Shared/Events/TaskEvents.h"

void GBEROnlineGame::onOption(const OptionChoice& choice) {
    GenericOnlineGame::onOption(choice);
    // Both choices below need a tile: the lowest of the run for a chow, the tile of the
    // declaration for N2Ready. A choice without tiles ends with the shared handling.
    if (choice.tiles.empty()) return;
    if (choice.option == OPT_TYPE::Chow) doChow(choice.tiles.front());
    if (choice.option == OPT_TYPE::N2Ready) doN2HandReady(choice.tiles.front());
}

void GBEROnlineGame::doChow(int lowest) {
    engine::log("GBEROnlineGame::doChow >>> mintileid:%d", lowest);
    app->gameService->SendChow(lowest);
}

void GBEROnlineGame::doN2HandReady(int tile) {
    app->gameService->SendN2HandReady(tile);
}

void GBEROnlineGame::seekAnotherTable(KickReason reason) {
    // For this one reason no tip is shown and no new table is sought.
    if (reason == KickReason::Regrouping1) return;
    dispatchEvent(NTF_MATCH_TABLE_TIP, MATCH_TIP::Waiting);
    GenericOnlineGame::seekAnotherTable(reason);
}

void GBEROnlineGame::updateProcess(PROCESS step, int countdown, int screenSeat) {
    m_state.setProcess(step);
    // The revenge notice belongs to the start of a hand, and duelMatchChallengeStart itself does
    // nothing outside a duel or without a win before.
    if (step == PROCESS::Start) duelMatchChallengeStart();
    GenericOnlineGame::updateProcess(step, countdown, screenSeat);
}

void GBEROnlineGame::applyToken(int kind, const TokenGrant& grant) {
    switch (TOKEN_TYPE{kind}) {
        case TOKEN_TYPE::Chow:
            // The player's number tiles are stored with the option before it is added, so that
            // they are there when the option is offered.
            m_tokenOption.aux_tiles = m_gameModel.getMyNumberHandTiles().tiles;
            return addOption(OPT_TYPE::Chow, PROCESS::Chow, grant.getTokenTiles(kind));
        case TOKEN_TYPE::N2Ready: return addOption(OPT_TYPE::N2Ready, PROCESS::N2Ready, grant.getTokenTiles(kind));
        default: return GenericOnlineGame::applyToken(kind, grant);
    }
}

void GBEROnlineGame::grab() {
    m_state.setProcess(PROCESS::Grab);
    GenericOnlineGame::grab();
}

// A hand that lies open follows every move; the model leaves a closed one alone.
void GBEROnlineGame::dealGrab(int seat, int tile) {
    // The player's own hand is not kept among the open ones, and a draw may be reported without
    // its tile; neither adds anything.
    if (!isMine(seat) && tile != kNoTile) m_gameModel.addBrightTiles(screenSeatOf(seat), tile);
    GenericOnlineGame::dealGrab(seat, tile);
}

void GBEROnlineGame::dealDiscard(int seat, const Tiles& tiles) {
    // One copy goes, so a hand with two of the same tile keeps the other.
    if (!isMine(seat) && !tiles.empty()) m_gameModel.deleteBrightTiles(screenSeatOf(seat), tiles.front(), 1);
    GenericOnlineGame::dealDiscard(seat, tiles);
}

void GBEROnlineGame::dealPong(int seat, int tile) {
    // Two tiles leave the hand, as the third of the pong is the claimed discard.
    m_gameModel.deleteBrightTiles(screenSeatOf(seat), {tile, tile});
    GenericOnlineGame::dealPong(seat, tile);
}

void GBEROnlineGame::dealKong(int seat, int tile, KONG_TYPE kind) {
    m_gameModel.updateBrightKongTopoSeat(screenSeatOf(seat), tile);
    GenericOnlineGame::dealKong(seat, tile, kind);
}

void GBEROnlineGame::dealChow(int seat, int lowest, int claimed) {
    // The open hand is reduced before the claim is handled, as with the pong and the kong.
    m_gameModel.deleteBrightTiles(screenSeatOf(seat), game::getBrightChowTileIds(lowest, claimed));
    claimChow(seat, lowest, claimed, claimed);
}

// The user is marked as ready first. Then each hand in the notice is laid open and its seat
// refreshed, so one declaration can open more hands than the declarer's.
void GBEROnlineGame::dealN2HandReady(UserId userId, const std::vector<QYGBERHANDREADY>& hands) {
    m_gameModel.addN2HandReadyUser(userId);
    dispatchEvent(NTF_UPDATE_N2HANDREADY, m_table.getUserTopoSeat(userId));
    showHandReady(m_table.getUserTopoSeat(userId));
    for (const QYGBERHANDREADY& hand : hands) {
        const int screenSeat = m_table.getUserTopoSeat(hand.user_id);
        m_gameModel.addBrightTiles(screenSeat, hand.tiles);
        dispatchEvent(NTF_UPDATE_BRIGHTTILES, screenSeat);
    }
}

ACTION_TYPE GBEROnlineGame::getHuAction(WIN_TYPE winType) const {
    // Every win but a self-drawn one is shown as Hu, a robbed kong included.
    return winType == WIN_TYPE::SelfDrawn ? ACTION_TYPE::SelfDrawn : ACTION_TYPE::Hu;
}

void GBEROnlineGame::result() {
    announceResult(m_state.getResultType());
    // Tasks are checked only after a hand in a matched room.
    if (model<OnlineModel>().getRoomType() == RoomType::Matched) dispatchEvent(EVT_TASK_CHECK);
}
