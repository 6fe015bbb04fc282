/*
 * Handles what several rule sets share in an online hand: the time limit for a choice, the missing
 * suit, the chick, wins and the end of a duel. A token from the server adds options and starts the
 * wait for the player. Any act of the player, trusteeship or automatic play stops the timer; if it
 * runs out, the options are cleared and the server may take over the hand. Server moves change the
 * models first and then send events to the view. Flags in OnlineModel and DuelMatchModel decide
 * how a table is left and whether another is sought.
 */
#include "Game/Online/Games/GenericOnlineGame.h"

#include "App/Framework/App.h"
#include "App/Util/MusicUtil.h"
#include "ChangSha/Rules/TileFunctions.h"
#include "Engine/Scene/Stage.h"
#include "Game/Model/GameModel.h"
#include "Game/Model/OnlineModel.h"
#include "Game/Model/TableModel.h"
#include "Game/View/Screen.h"
#include "Match/Model/DuelMatchModel.h"
#include "Net/Socket/Services/GameService.h"
#include "Shared/Events/DuelEvents.h"
#include "Shared/Events/OnlineGameEvents.h"
#include "Shared/Events/TableEvents.h"
#include "UI/Overlays/Toast.h"

GenericOnlineGame::GenericOnlineGame(const char* name) : OnlineGame(name, model<GameModel>()) {}

void GenericOnlineGame::join() {
    OnlineGame::join();
    engine::log("%s::join", m_name);
    addEventListener(EVT_USE_RELIVECARD, &GenericOnlineGame::doUseReliveCard);
}

void GenericOnlineGame::doUseReliveCard(int count) {
    engine::log("%s::doUseReliveCard >>> %d", m_name, count);
    app->gameService->SendUseReliveCard(count);
}

void GenericOnlineGame::onOption(const OptionChoice& choice) {
    // The timer stops before the choice is sent, so it cannot run out on a player who has already
    // answered.
    stopOptionTimer();
    // A missing suit with a value is sent from here and goes no further. Every other choice, also
    // a missing suit without a value, goes to the base class.
    if (choice.option == OPT_TYPE::SelectMissing && !choice.tiles.empty()) return doSelectMissing(choice.tiles.front());
    OnlineGame::onOption(choice);
}

void GenericOnlineGame::doSelectMissing(int suit) {
    engine::log("OnlineGame::doSelectMissing >>>");
    app->gameService->SendSelectMissing(TILE_SUIT{suit});
}

void GenericOnlineGame::onDiscard(const QYTILEPLAY& play) {
    stopOptionTimer();
    OnlineGame::onDiscard(play);
}

void GenericOnlineGame::onAwaitingPlayer(int seconds) {
    // An earlier wait is dropped first, so one timer runs at a time and the player gets the full
    // new time.
    stopOptionTimer();
    tickOnce(&GenericOnlineGame::onOptionTimeOut, static_cast<float>(seconds));
}

void GenericOnlineGame::onOptionTimeOut() {
    engine::log("OnlineClassicGame::onOptionTimeOut");
    dispatchEvent(NTF_OPTION_CLEAR);
    // A player who has declared N2Ready is not put into trusteeship; only the options are cleared.
    if (!m_gameModel.getN2HandReady()) doTrusteeship(TRUSTEESHIP::On);
}

void GenericOnlineGame::trusteeship(TRUSTEESHIP code) {
    OnlineGame::trusteeship(code);
    stopOptionTimer();
}

void GenericOnlineGame::autoPlay(bool on) {
    OnlineGame::autoPlay(on);
    stopOptionTimer();
}

void GenericOnlineGame::initGame(int bankerSeat, int bankerCount) {
    // A new hand may show its firer again.
    m_fireShown = false;
    OnlineGame::initGame(bankerSeat, bankerCount);
}

void GenericOnlineGame::updateToken(const TokenGrant& grant) {
    OnlineGame::updateToken(grant);
    // Options are offered only to a player who decides alone. Under trusteeship or automatic play
    // the token is still applied, but no choice appears.
    if (hasOwnOptions() && !m_state.getTrusteeship() && !m_state.getAutoPlay()) offerOptions();
}

void GenericOnlineGame::applyToken(int kind, const TokenGrant& grant) {
    switch (TOKEN_TYPE{kind}) {
        case TOKEN_TYPE::HandReady: return addOption(OPT_TYPE::Ready, PROCESS::HandReady, grant.getTokenTiles(kind));
        case TOKEN_TYPE::CatchChick: return catchChick(grant.getTokenTiles(kind));
        // The seat must be stored first, because selectMissing reads it to see whether the player
        // is the one to choose.
        case TOKEN_TYPE::SelectMissing: m_state.setTokenSeat(m_tokenOption.seat); return selectMissing();
        default: return OnlineGame::applyToken(kind, grant);
    }
}

void GenericOnlineGame::selectMissing() {
    // The step and the timer are only for the player's own turn to choose, while the sign of
    // waiting is shown whoever chooses.
    if (isMine(m_state.getTokenSeat())) {
        updateProcess(PROCESS::SelectMissing, room().selectmissingtime, SEAT::Self);
        onAwaitingPlayer(room().selectmissingtime);
    }
    dispatchEvent(NTF_WAIT_MISSING_SUIT, true);
}

// Silent leaves out the sound and the action on the screen; the suit, the marks and the end of the
// waiting are still set. Only the player's own suit is kept in the game state.
void GenericOnlineGame::dealSelectMissing(int seat, int suit, bool silent) {
    engine::log("%s::dealSelectMissing >>> realseat=%d, suit=%d", m_name, seat, suit);
    if (isMine(seat)) {
        m_state.setMissingSuit(suit);
        dispatchEvent(NTF_OPTION_MISSING, suit);
        if (!silent) util::MusicUtil::PlayEffectMusic("music/sfx_missing_suit.mp3");
    }
    dispatchEvent(NTF_WAIT_MISSING_SUIT, false);
    dispatchEvent(NTF_ROLE_MARK, {ROLE_MARK::MissingSuit, suit, screenSeatOf(seat)});
    if (!silent) dispatchEvent(NTF_SHOW_ACTION, {screenSeatOf(seat), ACTION_TYPE::MissingSuit, suit});
}

void GenericOnlineGame::catchChick(const Tiles& tiles) {
    if (tiles.empty()) return;
    recoverCatchChick(tiles.front());
    updateProcess(PROCESS::Catch);
}

void GenericOnlineGame::recoverCatchChick(int tile) {
    // Adding kFaces before taking the remainder keeps the number from falling below zero. Face 1
    // gives face 0, and face 0 wraps round to the last face, kFaces - 1, of the same suit.
    m_gameModel.setCatchChick(game::tileOf(game::suitOf(tile), (game::faceOf(tile) + game::kFaces - 1) % game::kFaces));
}

void GenericOnlineGame::dealDiscard(int seat, const Tiles& tiles) {
    if (!tiles.empty()) {
        // Only the player's own hand loses the tile here; the discard is recorded and shown for
        // every seat.
        if (isMine(seat)) m_state.deleteHandTiles(seat, tiles.front(), 1);
        recordDiscard(seat, {tiles.front()});
        showTilePlay({screenSeatOf(seat), tiles.front()});
    }
    // Runs even when the message carried no tile, so the turn still moves on.
    afterDiscard(seat);
}

// Called once for each winner, so several wins on one discard each add a winner and show an
// action, while the part about the firer runs for the first alone.
void GenericOnlineGame::dealWinData(UserId winner, UserId firer, WIN_TYPE winType) {
    m_pendingTilePlay = {};
    m_gameModel.addWinner(m_table.getUserRealSeat(winner), HU_TYPE::None);
    m_gameModel.setWinType(winType);

    const int firerSeat = m_table.getUserTopoSeat(firer);
    if (winType == WIN_TYPE::HotShot || winType == WIN_TYPE::RobbedKong) dispatchEvent(NTF_KONG_MARK_CLEAR, firerSeat);
    // The order of the tests matters: a self-drawn win stops at kNoFirer and leaves the flag
    // untouched. With two winners on one discard, the first call raises the flag and the second
    // skips the block, so a robbed kong is undone once.
    if (firer != kNoFirer && !std::exchange(m_fireShown, true)) {
        if (winType == WIN_TYPE::RobbedKong) undoRobbedKong(m_table.getUserRealSeat(firer));
        showFirer(firerSeat);
        onFirerShown(firerSeat);
    }
    dispatchEvent(NTF_SHOW_ACTION, {m_table.getUserTopoSeat(winner), getHuAction(winType)});
    updateProcess(PROCESS::Hu, kNoCountdown, m_table.getUserTopoSeat(winner));
}

// The robbed tile belongs to the winner, so the kong of four becomes a pong of three again.
// Without a kong on record nothing changes.
void GenericOnlineGame::undoRobbedKong(int seat) {
    const int tile = m_gameModel.getLastKongTile(seat);
    if (tile == kNoTile) return;
    m_gameModel.deleteGBERKongTiles(seat, tile);
    m_gameModel.addPongTiles(seat, tile);
    dispatchEvent(NTF_UPDATE_KONGGRAB, {screenSeatOf(seat), tile, TILE_PATTERN::Kong, KONG_TYPE::Added});
}

void GenericOnlineGame::dealShowHand(const std::map<int, Tiles>& hands, const std::map<int, int>& winTiles,
                                     int lastWinTile) {
    // The winning tiles are stored before the base class shows the hands, so they are known while
    // the hands are laid out.
    for (const auto& [seat, tile] : winTiles) m_gameModel.setHuTile(seat, tile);
    OnlineGame::dealShowHand(hands, winTiles, lastWinTile);
}

// Whatever the answer, the wish to give the table up ends with it.
void GenericOnlineGame::leave(int code) {
    // After code 0 the flag stays up for leaveTable, which reads it and takes it down.
    if (code != 0) model<OnlineModel>().setGiveupTable(false);
    OnlineGame::leave(code);
}

void GenericOnlineGame::leaveTable() {
    // A player who gives the table up is disconnected; all others leave in the usual way.
    if (!model<OnlineModel>().getGiveupTable()) return OnlineGame::leaveTable();
    model<OnlineModel>().setGiveupTable(false);
    disconnect();
}

void GenericOnlineGame::onKickedOut(KickReason reason) {
    OnlineGame::onKickedOut(reason);
    // Being removed for trusteeship is not an answer to a duel, so it skips the duel's ending.
    if (reason != KickReason::Trusteeship && model<OnlineModel>().getDuelMatch()) duelMatchKickUser();
}

void GenericOnlineGame::seekAnotherTable(KickReason reason) {
    if (!model<OnlineModel>().getDuelMatch()) return OnlineGame::seekAnotherTable(reason);
    // In a duel the request goes out as a duel event, and not at all while the player is giving
    // the table up.
    if (!model<OnlineModel>().getGiveupTable()) dispatchEvent(EVT_DUELMATCH_MATCH_TABLE);
}

// The time for revenge has run out, or the loser has given in.
void GenericOnlineGame::duelMatchKickUser() const {
    auto& duel = model<DuelMatchModel>();
    // A player who chose to join a duel gets no message about the last opponent. The choice is
    // used up here, so it covers a single removal.
    if (duel.getOptionJoinDuelMatch()) return duel.setOptionJoinDuelMatch(false);

    const QYRESULTDATA outcome = m_gameModel.getResultData();
    // The money counts only for a final result that allowed a revenge; otherwise it is 0 and
    // neither message appears. A gain of 500 tells the winner that the opponent gave in and
    // removes the red bags, while a loss of 500 tells the loser that time is up and removes the
    // relive dialog. Both unlock the menu.
    const int won = !outcome.temporary && outcome.duel_relive ? m_gameModel.getMyResultData().money_change : 0;
    if (won > 0) {
        promptGreenText(engine::runningScene(), screen::height() / 2, "对手畏惧您的实力，选择认怂", 36,
                        engine::Colors::White, false, kToastSeconds, screen::width() / 2);
        dispatchEvent(NTF_GRAB_REDBAG_LAYER, REDBAG_LAYER::Remove);
        dispatchEvent(NTF_DUELMATCH_LOCK_MENU, DUEL_MENU::Unlocked);
    } else if (won < 0) {
        toast("倒计时结束，对手席卷金钱而去");
        dispatchEvent(NTF_DUELMATCH_LOCK_MENU, DUEL_MENU::Unlocked);
        dispatchEvent(NTF_DUELMATCH_MONEY_LACK, RELIVE_DIALOG::Remove);
    }
    duel.setDuelMatchMyWin(false);
}
