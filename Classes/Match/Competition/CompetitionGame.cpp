/*
 * Turns the server's tournament messages into model updates and events, and sends the requests to
 * leave and to quit. The deal handlers store their data before they dispatch, because listeners
 * such as CompetitionComponent read most of it back from the models rather than from the event.
 * The status in the last stored board info steers the handlers for the player count and the
 * schedule, which use it to decide which panels to ask for.
 */
#include "Match/Competition/CompetitionGame.h"

#include "Account/Model/RemoteModel.h"
#include "App/Framework/App.h"
#include "App/Framework/SceneStage.h"
#include "App/Model/UserModel.h"
#include "App/Util/Lists.h"
#include "Game/Model/OnlineModel.h"
#include "Game/Online/Channels/MatchChannel.h"
#include "Match/Model/CompetitionModel.h"
#include "Net/Socket/MsgId.h"
#include "Net/Socket/Services/CompetitionService.h"
#include "Shared/Events/CompetitionEvents.h"
#include "Shared/Events/ErrorEvents.h"
#include "Shared/Events/ShopEvents.h"
#include "UI/Flow/Rewards.h"
#include "UI/Overlays/Toast.h"
#include "UI/Overlays/Waiting.h"

namespace {

// Codes of a join reply. A code outside the list, such as 1, still converts to the enum and lands
// in the default branch of join(), which reports it.
enum class JoinResult { Joined = 0, InGame = 2, CostLacking = 3, NotOpen = 4, TooFewBeans = 5 };

constexpr int kSuccess = 0;
// Belongs to the reply to a leave request; the equal value in JoinResult has a meaning of its own.
constexpr int kAlreadyRunning = 2;

// Reads what the last board info left in the model, so a new count or schedule does not change it.
COMPETE_STATUS boardStatus() {
    return model<CompetitionModel>().getCompetitionBoardInfo().competeStatus;
}

void reportError(const std::string& operation, MsgId request, int result) {
    dispatchEvent(NTF_GAME_ERROR, QYGAMEBUG{operation, static_cast<int>(request), result});
}

// The minimum comes from the current competition's configuration, so join() has to store the id
// before it calls this.
void showMinimumBeans() {
    const auto minimum = static_cast<Money>(model<CompetitionModel>().getCurCompetitionCfg().condition.money);
    dispatchEvent(
        NTF_CURRENCY_LACK_SHOW,
        QYCURRENCYLACKDATA{.text = engine::format("该场次最低准入为%llu豆，请补充后再来", minimum), .openShop = true});
}

}  // namespace

CompetitionGame::CompetitionGame() {
    engine::log("CompetitionGame::init");
    // Both listeners just send a request. What happens on screen waits for the result code that
    // leave() or quit() receives.
    addEventListener(EVT_LEAVE_COMPETITION, [] {
        engine::log("CompetitionGame::doLeave >>>");
        app->competitionService->SendLeaveCompetition();
    });
    addEventListener(EVT_QUIT_COMPETITION, [] {
        engine::log("CompetitionGame::doQuit >>>");
        app->competitionService->SendQuitCompetition();
    });
}

// The waiting overlay goes and the id is stored whatever the result, since the refusals need them
// too. With result 5, for example, the game is marked as not joined, the id is stored, and
// showMinimumBeans() then looks up that competition's minimum. The room type changes on success
// alone.
void CompetitionGame::join(int result, int competitionId) {
    engine::log("CompetitionGame::join >>> bSucceed=%s,nResult=%d", result == kSuccess ? "true" : "false", result);
    hideWaiting();
    model<OnlineModel>().setGameJoined(result == kSuccess);
    model<CompetitionModel>().setCurCompetitionId(competitionId);
    switch (JoinResult{result}) {
        case JoinResult::Joined:
            model<OnlineModel>().setRoomType(RoomType::Competition);
            return dispatchEvent(NTF_JOIN_COMPETITION);
        case JoinResult::InGame: return toast("您正在游戏中，游戏结束才可继续加入哦！");
        case JoinResult::CostLacking: return dispatchEvent(NTF_COMPETITION_JOIN_COSTLACK);
        case JoinResult::NotOpen: return toast("现在还不到开赛时间，等等再来吧！");
        case JoinResult::TooFewBeans: return showMinimumBeans();
        default: return reportError("加入比赛场", MsgId::REQJoinCompete, result);
    }
}

// Code 0 lets the player go at once. Code 2 leaves them in the tournament and asks for the quit
// tip, which CompetitionComponent opens; other codes are reported as errors.
void CompetitionGame::leave(int result) {
    engine::log("CompetitionGame::leave >>> nResult=%d", result);
    hideWaiting();
    if (result == kSuccess) return dispatchEvent(NTF_LEAVE_COMPETITION_GAME);
    if (result == kAlreadyRunning) return dispatchEvent(NTF_QUIT_COMPETITION_SHOW);
    reportError("离开比赛场", MsgId::REQLeaveCompete, result);
}

void CompetitionGame::quit(int result) {
    engine::log("CompetitionGame::quit >>> nResult=%d", result);
    if (result != kSuccess) return reportError("比赛场退赛", MsgId::REQQuitCompete, result);
    // The online state is cleared before the event, so that a listener which reads it finds the
    // player out of the game.
    model<RemoteModel>().setOnlineState(OnlineState::None);
    dispatchEvent(NTF_LEAVE_COMPETITION_GAME);
}

void CompetitionGame::dealCurPlayerNum(int count) {
    model<CompetitionModel>().setCurPlayerNum(count);
    dispatchEvent(NTF_COMPETITION_RANK_BTN_UPDATE);
    const COMPETE_STATUS status = boardStatus();
    // While the tournament fills, the old panel is removed first, so the next event builds a new
    // one. With an unknown status there is no removal, and a panel that is already open gets the
    // new numbers in place.
    if (status == COMPETE_STATUS::Filling) dispatchEvent(NTF_COMPETITION_ENTRYWAIT_REMOVE);
    if (status == COMPETE_STATUS::Filling || status == COMPETE_STATUS::Unknown)
        dispatchEvent(NTF_COMPETITION_ENTRYWAIT);
}

void CompetitionGame::dealCurPlayingTableNum(int count) {
    model<CompetitionModel>().setPlayingTableNum(count);
    dispatchEvent(NTF_UPDATE_PLAYING_TABLENUM);
}

void CompetitionGame::dealCompetitionSchedule(const QYPROCESSSCHEDULE& schedule) {
    model<CompetitionModel>().setProcessSchedule(schedule);
    // With an unknown status the schedule is built hidden, and CompetitionComponent reveals it
    // once the hand's result has been taken away. Between games it appears at once. With other
    // statuses it is stored and nothing is shown.
    if (boardStatus() == COMPETE_STATUS::Unknown) {
        dispatchEvent(NTF_COMPETITION_SCHEDULE_SHOW, SCHEDULE_DISPLAY::PrepareHidden);
    } else if (boardStatus() == COMPETE_STATUS::BetweenGames) {
        dispatchEvent(NTF_COMPETITION_SCHEDULE_SHOW, SCHEDULE_DISPLAY::Show);
    }
}

void CompetitionGame::dealCompetitionResult(const QYCOMPETITIONRESULT& result) {
    model<CompetitionModel>().setCompetitionResult(result);
    // The rewards are credited before the result is announced, so listeners run after the credit.
    creditRewards(result.rewards);
    dispatchEvent(NTF_COMPETITION_RESULT);
}

void CompetitionGame::dealCompetitionRank(const std::vector<QYCOMPETITIONRANKINFO>& rows) {
    model<CompetitionModel>().setRankInfo(rows);
    auto& users = model<UserModel>();
    // The player's own game info is passed through the user model again when their id is among the
    // rows; an empty list skips this.
    if (util::findBy(rows, &QYCOMPETITIONRANKINFO::userid, users.getMyUserId())) {
        users.updateGameInfo(users.getMyGameInfo());
    }
    dispatchEvent(NTF_COMPETITION_RANK_UPDATE);
}

// The models are filled before the scene changes, since the table's component reads the title, the
// ranks and the room type while it is being set up. The scene check keeps a player who is already
// at the table from entering it anew. The held table is taken last, when play type and room type
// are in place, and is skipped if there is no match channel.
void CompetitionGame::dealCompetitionBoardInfo(const QYCOMPETITIONBOARDINFO& board) {
    auto& competitions = model<CompetitionModel>();
    competitions.setCompetitionBoardInfo(board);
    competitions.setCurCompetitionId(board.cid);
    competitions.setTotalPlayerNum(board.totalnum);
    model<OnlineModel>().setPlayType(board.playtype);
    model<OnlineModel>().setRoomType(RoomType::Competition);
    dispatchEvent(EVT_GET_COMPETITION_CFG, RequestMode::Silent);
    if (currentScene() != SCENE::CompetitionGame) changeScene(SCENE::CompetitionGame);
    if (auto* seats = model<OnlineModel>().getMatchChannel()) seats->takeHeldTournamentTable();
}
