/*
 * Runs the tournament's panels over the game table: ranks, waiting panel, schedule, quit tip and
 * final result. Events say when something changed, and the handlers read the values from
 * CompetitionModel. After a hand, its result stays for a few seconds, then the table is cleared
 * and a schedule that arrived meanwhile is revealed; the start of the next hand takes it away.
 * Each panel sits in a slot that tells the handlers whether to update it.
 */
#include "Match/Competition/Table/CompetitionComponent.h"

#include "App/Util/MusicUtil.h"
#include "Game/Mediator/TableMediator.h"
#include "Game/Model/OnlineModel.h"
#include "Game/View/Menus/TableMenu.h"
#include "Game/View/Table/GameLayer.h"
#include "Game/View/Table/RoomInfoLayer.h"
#include "Hall/Model/RoomModel.h"
#include "Match/Competition/Table/CompetitionRankDialog.h"
#include "Match/Competition/Table/CompetitionResultLayer.h"
#include "Match/Competition/Table/CompetitionScheduleLayer.h"
#include "Match/Competition/Table/CompetitionWaitMatchPannel.h"
#include "Match/Model/CompetitionModel.h"
#include "Shared/Events/CompetitionEvents.h"
#include "Shared/Events/OnlineGameEvents.h"
#include "Shared/Events/PaymentEvents.h"
#include "Shared/Events/ResultEvents.h"
#include "Shared/Events/TableEvents.h"
#include "Shop/Model/PropModel.h"
#include "Welfare/Rewards/GetAwardsAction.h"

namespace {

// How long a hand's result stays before the table is cleared for the schedule.
constexpr float kHandResultSeconds = 3;

CompetitionModel& competitions() {
    return model<CompetitionModel>();
}

// Result types other than these three make no sound.
void playResultSound(COMPETE_RESULT type) {
    if (type == COMPETE_RESULT::Eliminated) util::MusicUtil::PlayEffectMusic("music/sfx_compete_lose.mp3");
    if (type == COMPETE_RESULT::Promoted) util::MusicUtil::PlayEffectMusic("music/sfx_compete_rise.mp3");
    if (type == COMPETE_RESULT::Placed) util::MusicUtil::PlayEffectMusic("music/sfx_compete_win.mp3");
}

}  // namespace

CompetitionComponent::CompetitionComponent(TableMediator& table) : TableComponent(table) {
    addEventListener(NTF_COMPETITION_RANK_SHOW, &CompetitionComponent::onRankShow);
    addEventListener(NTF_COMPETITION_RANK_CLOSE, [this] { m_ranks.remove(); });
    addEventListener(NTF_COMPETITION_RANK_UPDATE, &CompetitionComponent::onRankUpdate);
    addEventListener(NTF_COMPETITION_RANK_BTN_UPDATE, &CompetitionComponent::updateRankButton);
    addEventListener(NTF_QUIT_COMPETITION_SHOW,
                     [this] { m_quitTip.show(LAYER::Dialogs, make<CompetitionQuitTipDialog>()); });
    addEventListener(NTF_COMPETITION_ENTRYWAIT, &CompetitionComponent::onEntryWait);
    addEventListener(NTF_COMPETITION_ENTRYWAIT_REMOVE, [this] { m_entryWait.remove(); });
    addEventListener(NTF_COMPETITION_SCHEDULE_SHOW, &CompetitionComponent::onScheduleShow);
    addEventListener(NTF_COMPETITION_RESULT, &CompetitionComponent::onCompetitionResult);
    addEventListener(NTF_COMPETITION_RESULT_REMOVE, [this] { m_result.remove(); });
    addEventListener(NTF_GET_COMPETITIONCFG_FINISH, &CompetitionComponent::onCfgRefreshed);
    addEventListener(NTF_UPDATE_PLAYING_TABLENUM, [this] {
        if (m_schedule) m_schedule->updateRemainTableNum(competitions().getPlayingTableNum());
    });

    // Title and rank button are drawn once here, since events sent before this component existed
    // did not reach it.
    updateTitle();
    table.menu().setCompetitionRankBtnVisible(true);
    updateRankButton();
}

void CompetitionComponent::onMenuClick(MENU menu) {
    if (menu == MENU::Back) dispatchEvent(EVT_LEAVE_COMPETITION_GAME);
}

void CompetitionComponent::onUpdateProcess(const ProcessStep& process) {
    // Tests for any step from the start on, not just the start itself, so a player who comes back
    // in the middle of a hand also loses the waiting panel.
    if (process.step >= PROCESS::Start) m_entryWait.remove();
    if (process.step == PROCESS::Start) onHandStart();
    if (process.step == PROCESS::Result) table().gameLayer().hideCompeteSchedule();
}

// Clears what the last hand left behind and shows the stage and the number of games played.
void CompetitionComponent::onHandStart() {
    const QYPROCESSCONFIG stage = competitions().getCurProcessCfg();
    table().gameLayer().updateCompeteSchedule(stage.processdesc, stage.playedGames);
    // The next hand can begin before the result's time is up. Without this the pending timer would
    // clear the table in the middle of the new hand.
    unTick(&CompetitionComponent::onRemoveResultAndShowSchedule);
    table().onRemoveResult();
    table().userInfo().remove();
    m_schedule.remove();
    table().menu().setMenuVisible(MENU::ResultDetail, false);
    if (model<OnlineModel>().isOnlineGame()) table().roomInfo().showRoomInfo(model<RoomModel>().getCurrentRoomInfo());
}

// Starts the delay that ends in onRemoveResultAndShowSchedule(), unless a new hand cancels it
// first.
void CompetitionComponent::onResultShown() {
    tickOnce(&CompetitionComponent::onRemoveResultAndShowSchedule, kHandResultSeconds);
}

void CompetitionComponent::onRemoveResultAndShowSchedule() {
    table().onRemoveResult();
    dispatchEvent(NTF_TABLE_CLEAR);
    table().roomInfo().clearBasePoint();
    table().userInfo().remove();
    // The schedule may not have arrived yet, or there may be none. In that case the table stays
    // cleared, and a later event can still show one.
    if (!m_schedule) return;
    m_schedule->setVisible(true);
    // The countdown of a schedule built hidden starts here, when the player first sees it.
    m_schedule->countTime();
}

void CompetitionComponent::updateTitle() {
    table().gameLayer().updateCompeteName(competitions().getCurCompetitionCfg().title);
}

void CompetitionComponent::updateRankButton() {
    const int ranked = static_cast<int>(competitions().getRankInfo().size());
    // An empty rank list passes -1, as there is no place to show yet. Third among 48 players
    // passes 3 and 48.
    table().menu().updateCompetitionRankBtn(ranked == 0 ? -1 : competitions().getMyRankInfo().rank, ranked);
}

void CompetitionComponent::onRankShow() {
    // A repeated request leaves the open dialog alone; new ranks reach it through onRankUpdate().
    if (m_ranks) return;
    m_ranks.show(LAYER::Dialogs, make<CompetitionRankDialog>(competitions().getRankInfo(),
                                                             competitions().getCurCompetitionCfg().reward));
}

void CompetitionComponent::onRankUpdate() {
    updateRankButton();
    if (m_ranks) m_ranks->updateRankView(competitions().getRankInfo());
    if (m_schedule) m_schedule->updateRank(competitions().getMyRankInfo().rank);
}

void CompetitionComponent::onEntryWait() {
    const int joined = competitions().getCurPlayerNum();
    const int total = competitions().getTotalPlayerNum();
    // An open panel gets the new numbers without being rebuilt, so it does not pick up a changed
    // configuration. Callers that need that remove it first.
    if (m_entryWait) return m_entryWait->updatePlayerNum(joined, total);
    m_entryWait
        .show(LAYER::Results, make<CompetitionWaitMatchPannel>(competitions().getCurCompetitionCfg(), joined, total))
        ->place({.at = WindowUtil::sizeDevice.center(), .scale = WindowUtil::scaleFit});
}

// Builds a new layer for each schedule. Rank and remaining tables are filled in at once, because
// their events may have come before the layer existed. A hidden layer does not count down;
// onRemoveResultAndShowSchedule() starts that later.
void CompetitionComponent::onScheduleShow(SCHEDULE_DISPLAY display) {
    const QYPROCESSSCHEDULE& schedule = competitions().getProcessSchedule();
    m_schedule.show(LAYER::Results,
                    make<CompetitionScheduleLayer>(competitions().getProcessCfgsBySchedule(schedule), schedule,
                                                   competitions().getCurCompetitionCfg().ruledesc));
    m_schedule->updateRank(competitions().getMyRankInfo().rank);
    m_schedule->updateRemainTableNum(competitions().getPlayingTableNum());
    m_schedule->setVisible(display == SCHEDULE_DISPLAY::Show);
    if (display == SCHEDULE_DISPLAY::Show) m_schedule->countTime();
}

// A fresh configuration can change texts that are already on screen. The waiting panel is
// therefore removed and built again, the schedule is rebuilt between games, and an open rank
// dialog gets the new rewards.
void CompetitionComponent::onCfgRefreshed() {
    const COMPETE_STATUS status = competitions().getCompetitionBoardInfo().competeStatus;
    if (status == COMPETE_STATUS::Filling) {
        m_entryWait.remove();
        onEntryWait();
    } else if (status == COMPETE_STATUS::BetweenGames) {
        onScheduleShow(SCHEDULE_DISPLAY::Show);
    }
    if (m_ranks) m_ranks->updateRewardView(competitions().getCurCompetitionCfg().reward);
    updateTitle();
}

// Clears the table and the other panels before the result goes up.
void CompetitionComponent::onCompetitionResult() {
    dispatchEvent(NTF_TABLE_CLEAR);
    dispatchEvent(NTF_REMOVE_FREECHARGE);
    m_ranks.remove();
    m_entryWait.remove();

    const QYCOMPETITIONRESULT result = competitions().getCompetitionResult();
    playResultSound(result.type);
    // A promoted player plays on, so the schedule stays and marks the rise. For other results it
    // is removed, which makes the next test fail.
    if (result.type != COMPETE_RESULT::Promoted) m_schedule.remove();
    if (m_schedule) m_schedule->updateRise();

    const std::string prize = CompetitionModel::getConditionDes(competitions().getRewardByRank(result.rank), true);
    m_result.show(LAYER::Dialogs,
                  make<CompetitionResultLayer>(competitions().getCurCompetitionCfg().title, prize, result));
    // The prize follows a second later, so the result is seen first. A result without rewards sets
    // no timer.
    if (!result.rewards.empty()) tickOnce(&CompetitionComponent::showPrize, 1);
}

// Runs from the timer without arguments, so it reads the result from the model again and looks up
// the prize by the final rank.
void CompetitionComponent::showPrize() {
    const auto prize = competitions().getRewardPropsByRank(competitions().getCompetitionResult().rank);
    showAwards(model<PropModel>().getPropCfgInfos(prize), "恭喜获得比赛奖励", 2);
}
