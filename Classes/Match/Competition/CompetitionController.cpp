/*
 * Runs the tournament part of the game by answering events. Data is asked for over the web: a
 * reply that acceptReply lets through is stored in CompetitionModel where there is something to
 * keep, and an event then tells the views. Joining and leaving go over the socket instead: a
 * request is sent, and a later notice hides the waiting sign and leads to the next scene. Leaving
 * ends by fetching the tournaments again, which brings the tournament hall back.
 */
#include "Match/Competition/CompetitionController.h"

#include "Account/Model/RemoteModel.h"
#include "App/Config/Props.h"
#include "App/Framework/SceneStage.h"
#include "App/Model/UserModel.h"
#include "Game/Model/CurrentGameModel.h"
#include "Game/Model/OnlineModel.h"
#include "Match/Competition/CompetitionChannel.h"
#include "Match/Model/CompetitionModel.h"
#include "Net/Web/Results/CompetitionResults.h"
#include "Net/Web/WebManager.h"
#include "Shared/Events/CompetitionEvents.h"
#include "Shared/Events/HallEvents.h"
#include "Shared/Events/OnlineGameEvents.h"
#include "Shared/Events/ShopEvents.h"
#include "Shop/Model/PropModel.h"
#include "UI/Flow/Replies.h"

namespace {

// The reply code for a player without a stored address, which is an ordinary answer here and not a
// failure.
constexpr int kNoContactStored = 1;

}  // namespace

CompetitionController::CompetitionController() : Controller(NAME) {
    on(EVT_GET_COMPETITION_CFG, &CompetitionController::onGetCfg);
    on(EVT_GET_COMPETITION_RECORD, [this] {
        showWaiting();
        app->web->doGetCompetitionRecord(guarded(&CompetitionController::onGetRecordComplete));
    });
    on(EVT_GET_PARTICIPANT_INFO, [this] {
        showWaiting();
        app->web->doGetParticipantInfo(model<UserModel>().getMyUserId(),
                                       guarded(&CompetitionController::onGetParticipantInfoComplete));
    });
    on(EVT_SAVE_PARTICIPANT_INFO, [this](const QYPARTICIPANTINFO& info) {
        showWaiting();
        app->web->doSaveParticipantInfo(info, guarded(&CompetitionController::onSaveParticipantInfoComplete));
    });
    on(EVT_JOIN_COMPETITION, &CompetitionController::onJoinCompetition);
    on(NTF_JOIN_COMPETITION, [] {
        hideWaiting();
        changeScene(SCENE::CompetitionGame);
    });
    on(EVT_LEAVE_COMPETITION_GAME, [] {
        showWaiting();
        dispatchEvent(EVT_LEAVE_COMPETITION);
    });
    on(NTF_LEAVE_COMPETITION_GAME, [this] {
        hideWaiting();
        onExitCompetitionGame();
    });
    // Unlike NTF_JOIN_COMPETITION, this notice also creates the game channel, and does so before
    // the scene changes, so that the new scene can find it.
    on(NTF_JOIN_GAME_COMPETITION, [this] {
        hideWaiting();
        createGameChannel();
        changeScene(SCENE::CompetitionGame);
    });
    on(NTF_COMPETITION_JOIN_COSTLACK, &CompetitionController::joinCostLack);
}

void CompetitionController::onGetCfg(RequestMode mode) {
    if (mode != RequestMode::Silent) showWaiting();
    // The mode travels with the request, because the reply must know whether it may change the
    // scene.
    app->web->doGetCompetitionCfg(
        guarded([this, mode](const CompetitionCfgResult& reply) { onGetCfgComplete(reply, mode); }));
}

void CompetitionController::onGetCfgComplete(const CompetitionCfgResult& reply, RequestMode mode) {
    // Nothing is stored or announced when the reply is not accepted. The tournaments go into the
    // model before the scene changes, so that the new scene can read them.
    if (!acceptReply(reply, {.mode = mode})) return;
    hideWaiting();
    auto& competitions = model<CompetitionModel>();
    competitions.setCompetitionCfg(reply.info);
    if (mode != RequestMode::Silent) changeCompetitionScene();
    dispatchEvent(NTF_GET_COMPETITIONCFG_FINISH);
    if (competitions.getCompetitionBoardInfo().competeStatus == COMPETE_STATUS::Filling) {
        competitions.resetCompeteBoardStatus();
    }
}

void CompetitionController::onGetRecordComplete(const CompetitionRecordResult& reply) {
    if (!acceptReply(reply)) return;
    model<CompetitionModel>().setMilitary(reply.record);
    dispatchEvent(NTF_COMPETITION_MILITARY_SHOW);
}

void CompetitionController::onGetParticipantInfoComplete(const ParticipantInfoResult& reply) {
    hideWaiting();
    const UserId me = model<UserModel>().getMyUserId();
    // This code is looked at before acceptReply, so that it is not handled as a refused reply. The
    // model then gets a record with only the player's id filled in.
    if (reply.code == kNoContactStored) {
        model<CompetitionModel>().setParticipantInfo({.userid = me});
        return dispatchEvent(NTF_PARTICIPANT_INFO_TIP);
    }
    if (!acceptReply(reply)) return;
    model<CompetitionModel>().setParticipantInfo(
        {.userid = me, .name = reply.info.name, .tel = reply.info.tel, .address = reply.info.address, .hasInfo = true});
    dispatchEvent(NTF_PARTICIPANT_INFO_ENTER);
}

void CompetitionController::onSaveParticipantInfoComplete(const ParticipantInfoEnterResult& reply) {
    hideWaiting();
    if (!acceptReply(reply)) return;
    toast("保存成功！");
    dispatchEvent(NTF_PARTICIPANT_INFO_ENTER_CLOSE);
}

void CompetitionController::onJoinCompetition(int id) {
    CompetitionChannel* channel = model<OnlineModel>().getCompetitionChannel();
    // Without a channel the method ends before it touches anything, so no waiting sign and no
    // current tournament are left behind.
    if (!channel) return;
    showWaiting();
    auto& competitions = model<CompetitionModel>();
    const QYCOMPETITIONCFG competition = competitions.getCompetitionCfgById(id);
    // The models are filled before the request goes out, so the answer and the first notices find
    // the tournament's id, rules and size in place.
    competitions.setCurCompetitionId(id);
    model<OnlineModel>().setPlayType(competition.roominfo.playtype);
    competitions.setTotalPlayerNum(competition.num);
    channel->DoJoinCompetitionGame(id);
}

void CompetitionController::joinCostLack() {
    const QYCOMPETITIONCOSTCFG cost = model<CompetitionModel>().getCurCompetitionCfg().cost;
    const Money fee = CompetitionModel::getMoneyOfMatch(cost.props);
    // Beans, tickets and props are tested in that order, and only the first lack is told. With a
    // fee of 1000, a player with 800 beans gets the notice that leads to the shop, and one with
    // 1000 goes on to the ticket test.
    if (model<UserModel>().getMyDisplayedInfo().money < fee) {
        dispatchEvent(
            NTF_CURRENCY_LACK_SHOW,
            QYCURRENCYLACKDATA{.text = engine::format("该场次报名费为%llu豆，请补充后再来", fee), .openShop = true});
    } else if (!CompetitionModel::entryTicketSatisfy(model<PropModel>().getTicketInfos(), cost.tickets)) {
        const QYPROPINFO& ticket = cost.tickets.front();
        toast(engine::format("比赛报名需要%s%d张，请获取后再来", ticket.name, ticket.num));
    } else if (!CompetitionModel::entryPropSatisfy(model<PropModel>().getPropInfos(), cost.props)) {
        const QYPROPINFO& prop = cost.props.front();
        toast(engine::format("比赛报名需要%s%d个，请获取后再来", config::getPropName(prop.id), prop.num));
    }
}

void CompetitionController::createGameChannel() {
    model<OnlineModel>().createGameChannel();
    model<RemoteModel>().setOnlineState(OnlineState::ChannelCreated);
    currentGameModel().setProcess(PROCESS::Join);
    model<CompetitionModel>().resetCompeteBoardStatus();
}

void CompetitionController::changeCompetitionScene() {
    if (currentScene() == SCENE::Hall) return dispatchEvent(NTF_HALL_SCENE_CHANGE, SCENE::Competition);
    changeScene(SCENE::Competition);
}

void CompetitionController::onExitCompetitionGame() {
    model<OnlineModel>().setRoomType(RoomType::None);
    model<CompetitionModel>().reset();
    dispatchEvent(EVT_DESTROY_GAME);
    // The visible mode matters: onGetCfgComplete changes to the tournament scene only when the
    // request was not silent, and that is the way back from the table.
    dispatchEvent(EVT_GET_COMPETITION_CFG, RequestMode::Visible);
}
