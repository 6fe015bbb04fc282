/*
 * Carries the player from the wish to play, through the table request, the game channel and the
 * game scene, to the way home. Requests go out as events, and the answers come back as the notices
 * bound in the constructor. The online state in RemoteModel tells whether the player sits at a
 * table, and the flags in OnlineModel tell what is to follow a leave. When the line closes, an
 * unanswered table request is marked lost, and the next EVT_CHECK_INGAME either repeats it or
 * rejoins the running game. Every way out passes through destroyGame, which clears this state
 * before the scene changes or an error is announced.
 */
#include "Game/Online/Controllers/OnlineGameController.h"

#include "Account/Model/RemoteModel.h"
#include "App/Framework/SceneStage.h"
#include "App/Model/UserModel.h"
#include "Game/Model/CurrentGameModel.h"
#include "Game/Model/GameModel.h"
#include "Game/Model/OnlineModel.h"
#include "Game/Online/Channels/GameChannel.h"
#include "Hall/Model/RoomModel.h"
#include "Match/Model/DuelMatchModel.h"
#include "Match/Model/PrivyModel.h"
#include "Net/Socket/Services/GameService.h"
#include "Net/Web/Results/RoomResults.h"
#include "Net/Web/WebManager.h"
#include "Shared/Events/ConnectionEvents.h"
#include "Shared/Events/ErrorEvents.h"
#include "Shared/Events/OnlineGameEvents.h"
#include "SideGames/Model/GuessCardsModel.h"
#include "UI/Overlays/Waiting.h"

namespace {

constexpr int kMostRejoinAttempts = 3;
constexpr auto kConnectionLost = "哎呀，掉线啦，赶紧重进游戏吧！";

OnlineModel& session() {
    return model<OnlineModel>();
}

OnlineState onlineState() {
    return model<RemoteModel>().getOnlineState();
}

bool isAtTable() {
    return onlineState() != OnlineState::None;
}

// Changsha rooms are chosen in the hall itself, and a list of one room is skipped.
SCENE homeScene() {
    if (session().getDuelMatch()) return SCENE::Hall;
    if (session().getRoomType() == RoomType::Privy) return SCENE::Privy;
    const PLAY_TYPE playType = session().getPlayType();
    // The first test takes every play type whose enum value lies from RoreDi to Zunyi, so a value
    // added between them gains a room list as well.
    const bool hasRoomList =
        (playType >= PLAY_TYPE::RoreDi && playType <= PLAY_TYPE::Zunyi) || playType == PLAY_TYPE::TwoPlayer;
    // Any size but one counts as a list, an empty one included.
    const bool cameFromList = session().getRoomType() == RoomType::Matched && hasRoomList &&
                              model<RoomModel>().getRoomListByPlayType(playType).size() != 1;
    return cameFromList ? SCENE::Room : SCENE::Hall;
}

void backHome() {
    // The home scene is chosen before the duel flag falls, because homeScene reads that flag. In
    // the other order a duel could lead back to a room list instead of the hall.
    const SCENE home = homeScene();
    session().setDuelMatch(false);
    changeScene(home);
}

}  // namespace

OnlineGameController::OnlineGameController() : Controller(NAME) {
    on(NTF_MATCH_TABLE, &OnlineGameController::onMatchTable);
    on(NTF_JOIN_GAME, &OnlineGameController::createGame);
    on(NTF_REJOIN_GAME, &OnlineGameController::onRejoinComplete);
    on(NTF_LEAVE_GAME, &OnlineGameController::onLeaveComplete);
    on(EVT_LEAVE_GAME, &OnlineGameController::onLeave);
    on(EVT_READY_GAME, &OnlineGameController::onReady);
    on(EVT_DESTROY_GAME, &OnlineGameController::destroyGame);
    on(EVT_GAME_EXIT_ERR, &OnlineGameController::exitGame);
    on(EVT_CHECK_INGAME, &OnlineGameController::rejoinGame);
    on(NTF_CLOSE_GAME, &OnlineGameController::destroyGame);
    on(EVT_DUELMATCH_PLAY, &OnlineGameController::onDuelMatchPlay);
    on(EVT_CHANGE_TABLE, &OnlineGameController::leaveForAnotherTable);
    on(EVT_LEVELUP_CONFIG, &OnlineGameController::onLevelUpConfig);
    on(NTF_CONNECT_BROKEN, &OnlineGameController::onLineClosed);
}

// Any answer settles the request, so the count of lost requests starts again from zero. A code
// other than 0 opens no channel and ends the duel mode.
void OnlineGameController::onMatchTable(int code) {
    m_tableAsked = TableAsked::No;
    m_lostTableAsks = 0;
    code == 0 ? createChannel() : session().setDuelMatch(false);
}

void OnlineGameController::createChannel() {
    session().createGameChannel();
    model<RemoteModel>().setOnlineState(OnlineState::ChannelCreated);
    currentGameModel().setProcess(PROCESS::Join);
    m_isRejoining = false;
}

void OnlineGameController::createGame() {
    m_tableAsked = TableAsked::No;
    // The channel usually exists since onMatchTable. A join that comes without that notice makes
    // its own here, before the game scene is opened.
    if (!session().getGameChannel()) createChannel();
    hideWaiting();
    changeScene(SCENE::Game);
}

// The wish to be ready is stored first, so it is kept even when a table must still be found. At a
// table the ready event goes out at once; without one a table is asked for. A player who is ready
// already sends nothing and sees no waiting.
void OnlineGameController::onReady() {
    session().setAutoReady(true);
    if (onlineState() == OnlineState::Ready) return;
    showWaiting();
    isAtTable() ? dispatchEvent(EVT_READY) : askForTable();
}

void OnlineGameController::askForTable() {
    // Marked before the event goes out, so a line that closes from here on turns the request into
    // a lost one.
    m_tableAsked = TableAsked::OnTheLine;
    dispatchEvent(session().getDuelMatch() ? EVT_DUELMATCH_MATCH_TABLE : EVT_MATCH_TABLE);
}

// Another table is asked for once the server has let the player go.
void OnlineGameController::leaveForAnotherTable() {
    showWaiting();
    // onLeaveComplete reads this flag to tell a change of table from a plain leave.
    session().setChangeTable(true);
    session().setAutoReady(true);
    isAtTable() ? dispatchEvent(EVT_LEAVE) : askForTable();
}

void OnlineGameController::onLineClosed() {
    // Only a request without an answer can be lost. With none open the state stays No, and the
    // next login asks for no table.
    if (m_tableAsked == TableAsked::OnTheLine) m_tableAsked = TableAsked::Lost;
}

// The duel flag is set before any table is asked for, since askForTable chooses its event by it. A
// player already in duel mode only gets ready again. One who sits at an ordinary table leaves it
// first, and one without a table goes to the game scene and then gets ready.
void OnlineGameController::onDuelMatchPlay() {
    const bool wasDuel = session().getDuelMatch();
    session().setDuelMatch(true);
    if (!wasDuel && isAtTable()) return leaveForAnotherTable();
    if (!wasDuel) changeScene(SCENE::Game);
    dispatchEvent(EVT_READY_GAME);
}

void OnlineGameController::onLeave() {
    // Withdraws an earlier wish for another table, so that the server's answer leads home and not
    // to a new request.
    session().setChangeTable(false);
    if (!isAtTable()) return exitGame();
    showWaiting();
    dispatchEvent(EVT_LEAVE);
}

void OnlineGameController::onLeaveComplete() {
    if (!session().getChangeTable()) {
        hideWaiting();
        return exitGame();
    }
    if (session().getDuelMatch()) changeScene(SCENE::Game);
    askForTable();
}

void OnlineGameController::exitGame() {
    destroyGame();
    backHome();
}

// Ends the game without changing the scene; exitGame adds the way home. With the state back at
// None, isAtTable is false and the next ready event asks for a new table.
void OnlineGameController::destroyGame() {
    resetData();
    session().destroyGameChannel();
    model<RemoteModel>().setOnlineState(OnlineState::None);
}

void OnlineGameController::resetData() {
    // An answer to a rejoin that arrives after this is ignored by onRejoinComplete.
    m_isRejoining = false;
    m_rejoinAttempts = 0;
    m_tableAsked = TableAsked::No;
    m_lostTableAsks = 0;
    model<RemoteModel>().clearMatchInfo();
    model<UserModel>().clearUsers();
    session().setAutoReady(false);
    session().setChangeTable(false);
    session().setGameJoined(false);
    session().setGiveupTable(false);
    model<DuelMatchModel>().setDuelMatchMyWin(false);
    model<DuelMatchModel>().setOptionJoinDuelMatch(false);
    model<PrivyModel>().reset();
    model<GuessCardsModel>().reset();
}

void OnlineGameController::onError(const std::string& reason) {
    // A request that waited on this table has lost its answer, and the waiting would keep the player from the dialog.
    hideWaiting();
    destroyGame();
    // Sent last, so that its listeners find the channel destroyed and the session reset.
    dispatchEvent(NTF_GAME_CLOSE, reason);
}

// Every login is a new attempt: the answer to an earlier one went down with its connection.
void OnlineGameController::rejoinGame() {
    // This comes before the check for a channel, because a player whose request was lost may have
    // no channel yet and would otherwise be left waiting.
    if (m_tableAsked == TableAsked::Lost && !isAtTable()) return askAgainForTheLostTable();
    if (!session().getGameChannel()) return;
    // Only a player who was ready or playing can rejoin. In any other state the game is closed
    // with the message about the lost connection.
    if (onlineState() != OnlineState::Ready && onlineState() != OnlineState::Playing) return onError(kConnectionLost);
    // The count rises with each request and falls to zero with an answer. Three requests without
    // an answer are let through; the fourth call finds the count at 3 and gives up.
    if (m_rejoinAttempts >= kMostRejoinAttempts) {
        model<RemoteModel>().setIsOnline(false);
        return onError(kConnectionLost);
    }
    app->gameService->ClearStandbyMsg();
    GameChannel::DoRejoinGame();
    ++m_rejoinAttempts;
    m_isRejoining = true;
}

// A table asked for on a line that closed before its answer is asked for again on the new one, a few times at most.
void OnlineGameController::askAgainForTheLostTable() {
    // The count rises before the test, so losses one to three each send a new request and the
    // fourth ends in the error. askForTable leaves the count alone; an answer or a reset clears
    // it.
    if (++m_lostTableAsks > kMostRejoinAttempts) return onError(kConnectionLost);
    showWaiting();
    askForTable();
}

void OnlineGameController::onRejoinComplete(int code) {
    engine::log("GameController::onRejoinComplete >>> rejoin=%s", m_isRejoining ? "true" : "false");
    // Taking the flag down while reading it lets each rejoin be answered once. An answer nobody
    // waits for changes nothing.
    if (!std::exchange(m_isRejoining, false)) return;
    engine::log("onRejoinComplete:%d", code);
    // Any awaited answer proves that the connection works, so even a refusal clears the count
    // before the game is closed.
    m_rejoinAttempts = 0;
    if (code != 0) onError(kConnectionLost);
}

void OnlineGameController::onLevelUpConfig() {
    engine::log("OnlineGameController::onLevelUpConfig");
    app->web->doLevelUpConfig(guarded(&OnlineGameController::onLevelUpConfigComplete));
}

void OnlineGameController::onLevelUpConfigComplete(const LevelUpResult& reply) {
    engine::log("OnlineGameController::onLevelUpConfigComplete >>> %s", reply.reason);
    // The sign of the code decides: below zero an error is shown and the game goes on, zero shows
    // the configuration, and above zero the game is closed with the server's reason.
    if (reply.code < 0) return dispatchEvent(EVT_COMMON_ERROR, {reply.code, reply.reason});
    if (reply.code == 0) return dispatchEvent(NTF_LEVELUP_SHOW, reply.config);
    hideWaiting();
    onError(reply.reason);
}
