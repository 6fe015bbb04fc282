/*
 * Turns the offline events into the life of one game: entering creates it, start and restart are
 * passed on to it, and an escape destroys it. The play type travels through the online model,
 * where onEnter stores it before queueing createGame, which reads it back.
 */
#include "Game/Offline/OfflineControllerBase.h"

#include "Account/Model/RemoteModel.h"
#include "App/Framework/AppView.h"
#include "App/Framework/SceneStage.h"
#include "Game/Model/GameModel.h"
#include "Game/Model/OfflineRecordModel.h"
#include "Game/Model/OnlineModel.h"
#include "Net/Socket/CWorkQueue.h"
#include "Shared/Events/OfflineGameEvents.h"
#include "Shared/Events/OnlineGameEvents.h"
#include "UI/Dialogs/LeaveDialogs.h"

OfflineControllerBase::OfflineControllerBase(std::string name, OfflineRecordModel& record)
    : Controller(std::move(name)), m_record(record) {
    on(NTF_OFFLINE_ENTER, &OfflineControllerBase::onEnter);
    // There may be no game yet, as createGame waits in the work queue and newGame may return null.
    on(EVT_OFFLINE_GAME_START, [this] {
        if (m_game) m_game->start();
    });
    on(EVT_OFFLINE_GAME_RESTART, [this] {
        if (m_game) m_game->restart();
    });
    on(EVT_OFFLINE_GAME_END, &OfflineControllerBase::leaveGame);
    on(EVT_OFFLINE_ESCAPE, &OfflineControllerBase::onEscape);
    // Without the check, destroyGame would set the game model's process to None even when no
    // offline game is on.
    on(NTF_CHECK_OTHER_GAME, [this] {
        if (model<RemoteModel>().getIsOffline()) destroyGame();
    });
}

// The game comes from the work queue, after the scene has been built, so that the table's views are there to hear
// who sits where.
void OfflineControllerBase::onEnter(PLAY_TYPE playType) {
    model<OnlineModel>().setPlayType(playType);
    model<OnlineModel>().setDuelMatch(false);
    app->workQueue->PushItem(guarded(&OfflineControllerBase::createGame));
    changeScene(SCENE::OfflineGame);
}

void OfflineControllerBase::onEscape() {
    m_record.setGameStarted(false);
    destroyGame();
    changeScene(SCENE::Offline);
}

// The old game must go before the new one is built: destroy empties the shared table, and the
// constructor of the new game already seats its users there.
void OfflineControllerBase::createGame() {
    if (m_game) m_game->destroy();
    m_game = newGame(model<OnlineModel>().getPlayType());
    model<RemoteModel>().setIsOffline(true);
}

// m_game is emptied before destroy runs, while the local reference keeps the game alive until it
// is done.
void OfflineControllerBase::destroyGame() {
    if (const auto game = std::exchange(m_game, nullptr)) game->destroy();
    model<RemoteModel>().setIsOffline(false);
    model<GameModel>().setProcess(PROCESS::None);
}

void OfflineControllerBase::leaveGame() {
    m_record.isGameStarted()
        ? appView->addTo(LAYER::Dialogs, make<EscapeConfirmDialog>(EscapeConfirmDialog::Table::Offline))
        : onEscape();
}
