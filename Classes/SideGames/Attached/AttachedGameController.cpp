/*
 * Answers requests to load the attached game list, to download or start a game, and to close the
 * running one. The list goes into AttachedGameModel, and a visible request also opens the list
 * scene. A request for a game either starts it at once or begins a download, whose callbacks come
 * back here and go on as NTF_DOWNLOAD_PROGRESS and NTF_DOWNLOAD_RESULT. m_downloads holds the
 * downloads under way by game id, and both ways of ending take the entry out again, so the same
 * game can be requested anew.
 */
#include "SideGames/Attached/AttachedGameController.h"

#include "Account/Model/RemoteModel.h"
#include "App/Config/Deployment.h"
#include "App/Framework/SceneStage.h"
#include "App/Model/UserModel.h"
#include "Net/Web/Results/SideGameResults.h"
#include "Net/Web/WebManager.h"
#include "Shared/Events/AccountEvents.h"
#include "Shared/Events/AttachedGameEvents.h"
#include "Shared/Events/HallEvents.h"
#include "Shared/Events/UserEvents.h"
#include "SideGames/Model/AttachedGameModel.h"
#include "SideGames/Model/AttachedGameScript.h"
#include "UI/Flow/Replies.h"

namespace {

// Truncates to whole percents: 2 of 3 bytes give 66. A total of 0 yields 0 instead of a division
// by zero.
int percentOf(double totalBytes, double receivedBytes) {
    constexpr double kWhole = 100;
    return totalBytes > 0 ? static_cast<int>(receivedBytes / totalBytes * kWhole) : 0;
}

void announceResult(int id, DOWNLOAD_CODE code) {
    dispatchEvent(NTF_DOWNLOAD_RESULT, DownloadResult{id, code});
}

// The checksum is looked up by id and version together, so a new version of a game needs a pin of
// its own.
DownloadRules rulesFor(const QYATTACHEDGAMEINFO& game) {
    const config::Deployment& settings = config::deployment();
    DownloadRules rules{.serverHost = settings.serverHost,
                        .origins = settings.attachedGameOrigins,
                        .sha256 = settings.findPin(game.id, game.version)};
    rules.target.packageRoot = AttachedGameModel::getPackageRoot();
    rules.target.packageName = game.packageName;
    return rules;
}

}  // namespace

AttachedGameController::AttachedGameController() : Controller(NAME) {
    on(EVT_ATTACHED_GAME_CONFIG, &AttachedGameController::onConfigRequest);
    on(EVT_ATTACHED_GAME_DOWNLOAD, &AttachedGameController::onDownloadOrStart);
    on(NTF_CLOSE_ATTACHED_GAME, &AttachedGameController::onCloseAttachedGame);
    on(NTF_MY_INFO_UPDATE, &AttachedGameController::onMyInfoUpdate);
}

void AttachedGameController::onConfigRequest(RequestMode mode) {
    if (mode == RequestMode::Visible) return doAttachedGameConfig();
    doSilentAttachedGameConfig();
}

void AttachedGameController::doAttachedGameConfig() {
    engine::log("AttachedGameController::doAttachedGameConfig >>> ");
    showWaiting();
    app->web->doAttachedGameConfig(guarded(&AttachedGameController::onAttachedGameConfigComplete));
}

void AttachedGameController::onAttachedGameConfigComplete(const AttachedGameResult& reply) {
    engine::log("AttachedGameController::onAttachedGameConfigComplete >>> code=%d", reply.code);
    // A reply that is turned down leaves here before the reset, so the model keeps its list and
    // the scene stays.
    if (!acceptReply(reply)) return;
    auto& games = model<AttachedGameModel>();
    games.reset();
    games.setAttachedGameConfig(reply.smallgame);
    changeScene(SCENE::Attached);
}

void AttachedGameController::doSilentAttachedGameConfig() {
    engine::log("AttachedGameController::doSilentAttachedGameConfig >>> ");
    app->web->doAttachedGameConfig(guarded(&AttachedGameController::onSilentAttachedGameConfigComplete));
}

void AttachedGameController::onSilentAttachedGameConfigComplete(const AttachedGameResult& reply) {
    engine::log("AttachedGameController::onSilentAttachedGameConfigComplete >>> code=%d", reply.code);
    // A failed silent request passes without a word to the player: the earlier list stays and no
    // update is announced.
    if (reply.code != 0) return;
    auto& games = model<AttachedGameModel>();
    games.reset();
    games.setAttachedGameConfig(reply.smallgame);
    dispatchEvent(NTF_NAVIGATE_UPDATE);
}

void AttachedGameController::onDownloadOrStart(int id) {
    auto& games = model<AttachedGameModel>();
    if (!model<RemoteModel>().getIsOnline()) {
        // The click has already disabled the game's icon in the row. The Failure result is what
        // enables it again, so the dialog alone would not do.
        dispatchEvent(NTF_FEEDBACK_DIALOG, LoginFeedback::NotLoggedIn);
        return announceResult(id, DOWNLOAD_CODE::Failure);
    }
    if (!games.isValidGameId(id)) return;
    // The order matters: the id is checked before the model is asked about its version, and a game
    // that is up to date never reaches the downloader.
    if (!games.isNeedUpdate(id)) return startGame();
    // A second request while the game is still downloading is dropped, since the result of the
    // first one serves both.
    if (!m_downloads.contains(id)) startDownload(id);
}

void AttachedGameController::startDownload(int id) {
    const QYATTACHEDGAMEINFO& game = model<AttachedGameModel>().getCurAttachedGame();
    // The names become paths on this device, and the main script a module name.
    if (!AttachedGameModel::hasSafePaths(game)) {
        engine::log("AttachedGameController::startDownload >>> refused the names of game %d", id);
        // Refused names take the same path as a failed download, so the player gets the toast and
        // the icon its result. Nothing is in m_downloads yet, and erasing a missing id does no
        // harm.
        return onDownloadError(AssetsDownloader::ErrorCode::Download, id);
    }

    const auto downloader = AssetsDownloader::create();
    downloader->setSuccessCallback(guarded(&AttachedGameController::onDownloadSuccess));
    downloader->setErrorCallback(guarded(&AttachedGameController::onDownloadError));
    downloader->setProgressCallback(guarded(&AttachedGameController::onDownloadProgress));
    // The tag carries the game id, by which the callbacks tell parallel downloads apart.
    downloader->setTag(id);
    downloader->setRules(rulesFor(game));
    // Stored before the download begins, because onDownloadSuccess takes the version from this
    // entry and saves none without it.
    m_downloads[id] = {downloader, game.version};
    downloader->downloadAsync(game.packageUrl);
}

void AttachedGameController::startGame() {
    changeScene(SCENE::AttachedGame);
    // A game that cannot load would leave an empty scene with no way out.
    if (!model<AttachedGameModel>().createAttachedGame()) changeScene(SCENE::Attached);
}

void AttachedGameController::onDownloadProgress(double totalBytes, double receivedBytes, int id) {
    dispatchEvent(NTF_DOWNLOAD_PROGRESS, DownloadPercent{id, percentOf(totalBytes, receivedBytes)});
}

void AttachedGameController::onDownloadSuccess(int id) {
    const auto finished = m_downloads.extract(id);
    // Saves the version that was fetched, not the one now in the list. If version 5 was
    // downloading when a new list brought version 6, 5 is recorded.
    if (finished) model<AttachedGameModel>().saveLocalConfig(id, finished.mapped().version);
    toast("下载成功，点击开始游戏吧");
    announceResult(id, DOWNLOAD_CODE::Success);
}

void AttachedGameController::onDownloadError(AssetsDownloader::ErrorCode code, int id) {
    m_downloads.erase(id);
    toast(code == AssetsDownloader::ErrorCode::Unpack ? "解压失败，请重新下载" : "下载失败，请重新下载");
    announceResult(id, DOWNLOAD_CODE::Failure);
}

void AttachedGameController::onCloseAttachedGame() {
    auto& games = model<AttachedGameModel>();
    if (!games.isGameRunning()) return;
    // The script hears of the end before destroyAttachedGame, while it can still react.
    if (AttachedGameScript* script = games.getRunningScript()) script->ReceiveDestroyGame();
    games.destroyAttachedGame();
    // As when the game leaves: its screen goes with it, and what it showed there.
    changeScene(SCENE::Attached);
}

void AttachedGameController::onMyInfoUpdate() {
    // Without a running script the change is not kept for later; the next one sends the full
    // amount, not a difference.
    if (AttachedGameScript* script = model<AttachedGameModel>().getRunningScript()) {
        script->ReceiveMoneyChange(model<UserModel>().getMyGameInfo().money);
    }
}
