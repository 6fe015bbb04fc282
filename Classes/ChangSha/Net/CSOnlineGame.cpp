/*
 * Carries out at an online Changsha table what the server reports, and sends the player's choices
 * to the game service. Each step updates the table state or the Changsha model and tells the
 * screen by events. The player's own kong-yao stretches over time: while its dice roll, granted
 * options are held back, and a timer then offers them and shows the tiles. A hand ends in two
 * steps: dealWinData records winners, firer and birds, and result announces the outcome, which
 * must be in the model by then.
 */
#include "ChangSha/Net/CSOnlineGame.h"

#include "App/Framework/App.h"
#include "ChangSha/Model/CSGameModel.h"
#include "ChangSha/Rules/TileFunctions.h"
#include "Game/Model/OnlineModel.h"
#include "Game/Model/TableModel.h"
#include "Net/Socket/Services/GameService.h"
#include "Shared/Events/TableEvents.h"
#include "Shared/Events/TaskEvents.h"

namespace {

constexpr float kKongYaoDiceTime = 2;
// Stands in where an event needs some tile that the player is not shown.
constexpr int kAnyTile = 0;

// True when the winning tile came from another player, so that it has to be taken away from the
// firer.
bool isOnAnothersTile(CS_WIN_TYPE type) {
    using enum CS_WIN_TYPE;
    return type == Discard || type == HaiDiDiscard || type == KongYaoDiscard || type == RobbedKong;
}

ACTION_TYPE getHuAction(CS_WIN_TYPE type) {
    switch (type) {
        case CS_WIN_TYPE::SelfDrawn:
        case CS_WIN_TYPE::KongYaoDraw: return ACTION_TYPE::SelfDrawn;
        case CS_WIN_TYPE::Heavenly: return ACTION_TYPE::Heavenly;
        case CS_WIN_TYPE::Earthly: return ACTION_TYPE::Earthly;
        // Wins on another's tile end up here, and so does any type without an action of its own.
        default: return ACTION_TYPE::Hu;
    }
}

}  // namespace

CSOnlineGame::CSOnlineGame() : OnlineGame("CSOnlineGame", model<CSGameModel>()), m_csModel(model<CSGameModel>()) {}

void CSOnlineGame::onOption(const OptionChoice& choice) {
    // These two options carry no tile to send, so they return before the general handling and the
    // check for tiles.
    if (choice.option == OPT_TYPE::HandHu) return app->gameService->SendHandWin();
    if (choice.option == OPT_TYPE::HaiDi) return app->gameService->SendHaiDi();
    OnlineGame::onOption(choice);
    if (choice.tiles.empty()) return;
    // The front tile names the chow and the back one is the claimed tile, as in dealChow.
    if (choice.option == OPT_TYPE::Chow) app->gameService->SendCSChow(choice.tiles.front(), choice.tiles.back());
    if (choice.option == OPT_TYPE::KongYao) app->gameService->SendKongYao(choice.tiles.front());
}

void CSOnlineGame::initGame(int bankerSeat, int bankerCount) {
    m_kongYaoPending = false;
    // A timer left from the last hand would otherwise fire in the new one and show the old
    // kong-yao tiles.
    unTick(&CSOnlineGame::dealKangYaoGetTiled);
    OnlineGame::initGame(bankerSeat, bankerCount);
}

// Options that cannot be offered yet stay in the token option; those that were offered do not.
void CSOnlineGame::updateToken(const TokenGrant& grant) {
    dispatchEvent(NTF_OPTION_CLEAR);
    OnlineGame::updateToken(grant);
    m_tokenOption.aux_tiles = m_state.getHandTiles(m_tokenOption.seat).tiles;
    // During trusteeship nothing is offered to the player, and the options and pending steps stay
    // as they are.
    if (!hasOwnOptions() || m_state.getTrusteeship()) return;
    // While the dice roll, the options stay in m_tokenOption, where dealKangYaoGetTiled finds
    // them. Once offered they are replaced by an empty set that keeps only the seat, so they are
    // not offered twice.
    if (!m_kongYaoPending) {
        offerOptions();
        m_tokenOption = {.seat = m_tokenOption.seat};
    }
    m_pendingProcesses.clear();
}

void CSOnlineGame::applyToken(int kind, const TokenGrant& grant) {
    switch (CS_TOKEN_TYPE{kind}) {
        case CS_TOKEN_TYPE::Chow: return addOption(OPT_TYPE::Chow, PROCESS::Chow, grant.getTokenTiles(kind));
        case CS_TOKEN_TYPE::Pass: return m_tokenOption.options.push_back(OPT_TYPE::Pass);
        // There is no tile to choose, so kNoTile fills the list.
        case CS_TOKEN_TYPE::HandHu: return addOption(OPT_TYPE::HandHu, PROCESS::HandHu, {kNoTile});
        case CS_TOKEN_TYPE::KongYao: return addOption(OPT_TYPE::KongYao, PROCESS::KongYao, grant.getTokenTiles(kind));
        case CS_TOKEN_TYPE::HaiDi:
            addOption(OPT_TYPE::HaiDi, PROCESS::HaiDi, {kNoTile});
            dispatchTilePlayEnd();
            return dispatchEvent(NTF_HAIDI_ACTION, kAnyTile);
        default: return OnlineGame::applyToken(kind, grant);
    }
}

void CSOnlineGame::dealDiscard(int seat, const Tiles& tiles, DiscardKind kind) {
    const bool isKongYao = kind == DiscardKind::KongYaoTiles;
    // Tested before anything changes, so an empty kong-yao notice leaves even the pending flag
    // alone.
    if (isKongYao && tiles.empty()) return;
    // Only a single tile from the hand is taken out of it and shown as a play; several tiles
    // without the kong-yao kind are just recorded.
    const bool isSingle = !isKongYao && tiles.size() == 1;
    m_kongYaoPending = false;

    if (isKongYao && isMine(seat)) dispatchTilePlayEnd();
    // The tiles of a kong-yao were turned up from the wall and never joined the hand, so there is
    // nothing to delete for them.
    if (isSingle && isMine(seat)) m_state.deleteHandTiles(seat, tiles.front(), 1);
    recordDiscard(seat, tiles);

    // The player has seen the own kong-yao tiles already, so they go straight to the row.
    if (isKongYao && isMine(seat)) {
        // One event per tile: two turned-up tiles send two.
        for (std::size_t i = 0; i < tiles.size(); ++i) dispatchEvent(NTF_TILE_FALL_END, SEAT::Self);
    } else if (isKongYao || isSingle) {
        showTilePlay({.seat = screenSeatOf(seat), .tile = tiles.front(), .isMulti = isKongYao, .tiles = tiles});
    }
    afterDiscard(seat);
    dispatchEvent(NTF_KONGYAO_GET_TILED_CLEAR);
    dispatchEvent(NTF_HAIDI_ACTION_CLEAR);
}

void CSOnlineGame::beginClaim() {
    dispatchEvent(NTF_OPTION_CLEAR);
    dispatchTilePlayEnd();
}

void CSOnlineGame::dealKong(int seat, int tile, KONG_TYPE kind) {
    // Counted in the Changsha model as well, since dealWinData may have to cancel the firer's
    // kongs.
    m_csModel.addKongNum(seat, kind);
    OnlineGame::dealKong(seat, tile, kind);
}

void CSOnlineGame::dealKongYao(UserId userId) {
    dispatchEvent(NTF_OPTION_CLEAR);
    dispatchEvent(NTF_SHOW_ACTION, {m_table.getUserTopoSeat(userId), ACTION_TYPE::KongYao});
}

void CSOnlineGame::dealKongYao(UserId userId, const Tiles& tiles, const std::vector<int>& dice) {
    if (!dice.empty()) {
        // Front and back are the two dice; a list with one value would give the same number twice.
        m_state.setDices({dice.front(), dice.back()});
        dispatchEvent(NTF_KONGYAO_DEIC);
    }
    // Everyone sees the dice, but the tiles and the waiting concern the player's own kong-yao
    // alone.
    if (userId != m_table.getMyTableUserId()) return;
    // Set before the timer starts, so that a token arriving in the meantime is held back by
    // updateToken.
    m_kongYaoPending = true;
    dealHandReady(m_table.getMyRealSeat(), kAnyTile);
    m_kongYaoTiles = tiles;
    tickOnce(&CSOnlineGame::dealKangYaoGetTiled, kKongYaoDiceTime);
}

void CSOnlineGame::dealKangYaoGetTiled() {
    // The wait is over before the options go out, so later tokens are offered at once again.
    m_kongYaoPending = false;
    if (hasOwnOptions()) offerOptions();
    dispatchEvent(NTF_KONGYAO_GET_TILED, {SEAT::Self, m_kongYaoTiles});
}

// For whoever takes the last tile, the rest of the hand plays itself.
void CSOnlineGame::dealHaiDi(UserId userId) {
    dispatchEvent(NTF_HAIDI_ACTION_CLEAR);
    dispatchEvent(NTF_OPTION_CLEAR);
    // For the other players only the prompts are cleared; their hands are not committed from here.
    if (userId != m_table.getMyTableUserId()) return;
    dealHandReady(m_table.getMyRealSeat(), kNoTile);
    m_state.setAutoPlay(true);
}

void CSOnlineGame::clearChoices() {
    dispatchTilePlayEnd();
    for (const auto event : {NTF_OPTION_CLEAR, NTF_HAIDI_ACTION_CLEAR, NTF_KONGYAO_GET_TILED_CLEAR})
        dispatchEvent(event);
}

void CSOnlineGame::dealWinData(CS_WIN_TYPE winType, const QYCSRESULTDATA& outcome) {
    clearChoices();
    // The winners are recorded before any tile moves or action is shown.
    recordWinners(winType, outcome);

    const int firer = m_table.getUserRealSeat(outcome.firer_user_id);
    if (firer != kNoSeat) {
        // Must precede moveWinningTiles, which reads the firer from the model.
        m_csModel.setFirerSeat(firer);
        showFirer(screenSeatOf(firer));
    }
    if (winType == CS_WIN_TYPE::KongYaoDiscard || winType == CS_WIN_TYPE::RobbedKong) {
        // These two wins void the firer's kongs, so both their count and their marks on the table
        // go.
        m_csModel.clearKongNum(firer);
        dispatchEvent(NTF_KONG_MARK_CLEAR, screenSeatOf(firer));
    }
    moveWinningTiles(winType, outcome);
    for (const QYCSRESULTITEM& item : outcome.items) {
        if (item.is_winner)
            dispatchEvent(NTF_SHOW_ACTION, {m_table.getUserTopoSeat(item.user_id), getHuAction(winType)});
    }
    catchBirds(outcome);
}

void CSOnlineGame::recordWinners(CS_WIN_TYPE winType, const QYCSRESULTDATA& outcome) {
    for (const QYCSRESULTITEM& item : outcome.items) {
        CSGameModel::Wins wins;
        // A heavenly win has no winning tile of its own, so kNoTile is stored in its place.
        for (const int tile : item.hu_tiles) wins.push_back({winType == CS_WIN_TYPE::Heavenly ? kNoTile : tile});
        m_csModel.addWinner(m_table.getUserRealSeat(item.user_id), wins);
    }
    m_csModel.setResultType(winType == CS_WIN_TYPE::NoWinner ? RESULT_TYPE::NoWinner : RESULT_TYPE::Win);
}

// A winning tile that was not drawn joins each winner's hand, and leaves the firer once however many win on it.
void CSOnlineGame::moveWinningTiles(CS_WIN_TYPE winType, const QYCSRESULTDATA& outcome) {
    // A plain self-drawn win needs no move because the tile is in the hand already. The tile of a
    // kong-yao draw is not, so it is added, but no firer loses one.
    if (!isOnAnothersTile(winType) && winType != CS_WIN_TYPE::KongYaoDraw) return;
    const int firer = m_csModel.getFirerSeat();
    Tiles taken;
    for (const QYCSRESULTITEM& item : outcome.items) {
        const int tile = item.is_winner && !item.hu_tiles.empty() ? item.hu_tiles.front() : kNoTile;
        if (tile == kNoTile) continue;
        m_state.addHandTiles(m_table.getUserRealSeat(item.user_id), tile);
        // With two winners on tile 12, both hands get a 12, while the firer's row loses it once:
        // the second winner finds it in taken and stops here.
        if (!isOnAnothersTile(winType) || game::contains(taken, tile)) continue;
        taken.push_back(tile);

        m_state.deleteOutTiles(firer, tile);
        if (winType != CS_WIN_TYPE::RobbedKong) continue;
        // Robbing undoes the upgrade of the kong: the set becomes a pong again, and the firer's
        // tile count is raised by one to match.
        m_state.deleteKongTiles(firer, tile);
        m_state.addPongTiles(firer, tile);
        m_state.addHandTilesNum(firer);
    }
}

void CSOnlineGame::catchBirds(const QYCSRESULTDATA& outcome) {
    const int catcher = m_table.getUserTopoSeat(outcome.bird_user_id);
    for (const QYCSRESULTITEM& item : outcome.items) {
        const int seat = m_table.getUserRealSeat(item.user_id);
        const int hits = static_cast<int>(item.bird_tiles.size());
        // Only seats with hits are reported, but the model gets every listed seat's birds, empty
        // ones included.
        if (hits > 0) dispatchEvent(NTF_STORE_BIRDS_DATA, {screenSeatOf(seat), hits, catcher});
        m_csModel.setBirdData(seat, item.bird_tiles);
    }
    m_csModel.setCatchBirds(outcome.bird_tiles);
    updateProcess(PROCESS::Catch);
}

void CSOnlineGame::result() {
    clearChoices();
    model<OnlineModel>().setDuelMatch(false);
    // Reads the result stored by setResultData, so the channel has to store it before calling
    // this.
    announceResult(m_csModel.getResultData().result_type);
    if (model<OnlineModel>().getRoomType() == RoomType::Matched) dispatchEvent(EVT_TASK_GET_SILENT);
}
