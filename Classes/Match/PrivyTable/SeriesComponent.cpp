/*
 * Leads a private table from one hand to the next by turning table events into menu changes, a
 * countdown and the final result. Showing a hand's result sets m_isResultOpen, and closing it runs
 * onRemoveResult(), which offers the ready button unless more hands follow by themselves. The
 * final report is made into a screen on arrival and kept in m_waitingResult until that closing.
 * Changsha tables keep their result in another model and cannot tell whether the series goes on.
 */
#include "Match/PrivyTable/SeriesComponent.h"

#include "App/Model/UserModel.h"
#include "ChangSha/Model/CSGameModel.h"
#include "Game/Mediator/Extras/ShareRewardComponent.h"
#include "Game/Mediator/TableMediator.h"
#include "Game/Model/GameModel.h"
#include "Game/Model/OnlineModel.h"
#include "Game/View/Menus/TableMenu.h"
#include "Game/View/Screen.h"
#include "Game/View/Table/RoomInfoLayer.h"
#include "Match/PrivyTable/PrivyRoomComponent.h"
#include "Result/Series/ContinueResultLayer.h"
#include "Shared/Events/FreeMoneyEvents.h"
#include "Shared/Events/MenuEvents.h"
#include "Shared/Events/OnlineGameEvents.h"
#include "Shared/Events/ResultEvents.h"
#include "Shared/Events/TableEvents.h"

namespace {

// Counts down to the next hand in the middle of the table, and goes a second after showing 0.
class TimeTip : public Node {
public:
    TimeTip(const ResultCountdown& countdown, Button::Callback onStartNow) : m_seconds(countdown.seconds) {
        constexpr auto kBackground = "bg/bg_result_green_bottom.png";
        place({.at = screen::center(), .scale = screen::fit()});
        setCascade(true);
        add(sprite(kBackground), {.anchor = Anchor::Bottom});
        add(sprite(kBackground), {.anchor = Anchor::Top})->setFlippedY(true);
        add(bitmapLabel("连打未结束，稍后自动开始", "fonts/common_fnt_2.fnt"),
            {.at = {180, 0}, .anchor = Anchor::Right, .scale = 1.2f});
        m_label = add(bitmapLabel(std::to_string(m_seconds), "fonts/common_fnt_7.fnt"),
                      {.at = {200, 0}, .anchor = Anchor::Left, .scale = 1.5f});
        // Far enough in from the banner's end to stay clear of the guessing game's button at the table's edge.
        add(labelButton(LabelButtonStyle::BorderYellow, "立即开始", 220, std::move(onStartNow)),
            {.at = {imageSize(kBackground).width / 2 - 100, 0},
             .anchor = Anchor::Right,
             .visible = !countdown.started});
        tick(&TimeTip::timeDown, 1);
    }

private:
    // With 3 seconds the label shows 3, 2, 1 and 0, and the fourth tick takes the tip away.
    void timeDown() {
        if (--m_seconds < 0) return removeFromParent();
        m_label->setText(std::to_string(m_seconds));
    }

    int m_seconds;
    Label* m_label;
};

bool isChangSha() {
    return model<OnlineModel>().getPlayType() == PLAY_TYPE::ChangSha;
}

// Whether more hands follow the one that has just ended. A Changsha result does not tell.
bool goesOn() {
    return !isChangSha() && model<GameModel>().getResultData().temporary;
}

bool hasWonLastHand() {
    if (!isChangSha()) {
        const auto& game = model<GameModel>();
        // The hand may have been won by somebody else, so the player's own data must show a win
        // too.
        return game.getResultType() == RESULT_TYPE::Win && game.getMyResultData().hu_data.hasWon();
    }
    const QYCSRESULTDATA result = model<CSGameModel>().getResultData();
    const QYCSRESULTITEM* mine = result.findItem(model<UserModel>().getMyUserId());
    // A player without an item in the result counts as not having won.
    return mine && mine->is_winner;
}

}  // namespace

SeriesComponent::SeriesComponent(TableMediator& table) : TableComponent(table) {
    addEventListener(NTF_UPDATE_MATCH_OPTION, [this] { updateReady(true); });
    addEventListener(NTF_CONTINUE_SCHEDULE, &SeriesComponent::onContinueSchedule);
    addEventListener(NTF_TIME_RESULT, &SeriesComponent::onStillShowResultTime);
    addEventListener(NTF_CONTINUE_RESULT, &SeriesComponent::onContinueResult);
    addEventListener(NTF_CHECK_SHARE_REWARD, &SeriesComponent::showShareReward);
    // Within the constructor the plain name is the parameter, which the lambda does not capture,
    // so the method is reached through this.
    addEventListener(NTF_SHOW_FUNCSET_MENU, [this] { this->table().menu().setFuncSetMenuVisible(true); });
    addEventListener(NTF_REMOVE_RESULT_DETAIL, [this] {
        if (isChangSha()) onRemoveResult();
    });
    // Should both removal events arrive for one result, the second finds m_isResultOpen false and
    // changes nothing.
    addEventListener(NTF_RESULT_CLOSED, [this] { onRemoveResult(); });
    addEventListener(NTF_TABLE_RESET, [this] {
        if (!this->table().isSettled()) updateReady(true);
    });
    // Any code but 0 brings back the ready button that getReady() has hidden.
    addEventListener(NTF_READY_GAME, [this](int code) {
        if (code != 0) updateReady(true);
    });
}

SeriesComponent::~SeriesComponent() = default;

void SeriesComponent::updateReady(bool show) {
    table().menu().updateReadyMenuShow(false);
    table().menu().updateReady(show);
}

void SeriesComponent::getReady() {
    dispatchEvent(NTF_TABLE_CLEAR);
    dispatchEvent(EVT_READY);
    updateReady(false);
    table().menu().setMenuVisible(MENU::ResultDetail, false);
}

void SeriesComponent::onMenuClick(MENU menu) {
    if (menu == MENU::Ready) getReady();
    if (menu == MENU::NextHand) onNextHand();
}

// The Changsha result leaves its removal to the table, and its button means "ready" unless the final result is due.
void SeriesComponent::onNextHand() {
    // This goes first: if it leads to onRemoveResult(), a waiting final result moves into
    // m_continueResult, and the test below then keeps the player from getting ready for another
    // hand.
    if (isChangSha()) dispatchEvent(NTF_REMOVE_RESULT);
    if (isChangSha() ? !m_continueResult : goesOn()) getReady();
}

void SeriesComponent::onUpdateProcess(const ProcessStep& process) {
    if (process.step != PROCESS::Start) return;
    table().onRemoveResult();
    m_timeTip.remove();
    // Hidden after the removal, because onRemoveResult() of this component can switch on both the
    // ready button and the result detail.
    updateReady(false);
    table().menu().setMenuVisible(MENU::ResultDetail, false);
}

void SeriesComponent::onRemoveResult() {
    if (!std::exchange(m_isResultOpen, false)) return;
    // If the result is temporary, both menus stay hidden and the final result keeps waiting;
    // otherwise both appear. For Changsha this is true after every hand.
    const bool waitsForPlayer = !goesOn();
    updateReady(waitsForPlayer);
    table().menu().setMenuVisible(MENU::ResultDetail, waitsForPlayer);
    showContinueResult();
}

void SeriesComponent::onContinueSchedule(const SeriesProgress& progress) {
    table().roomInfo().showContinueSchedule(progress.current, progress.total);
}

void SeriesComponent::onStillShowResultTime(const ResultCountdown& countdown) {
    m_timeTip.show(LAYER::Navigation, make<TimeTip>(countdown, [this] { onRightNowStartClick(); }));
}

void SeriesComponent::onRightNowStartClick() {
    m_timeTip.remove();
    table().getComponent<PrivyRoomComponent>()->removeRulePannel();
    dispatchEvent(NTF_MENU_CLICK, MENU::NextHand);
}

void SeriesComponent::onContinueResult(QYCONTINUERESULT report) {
    const auto& users = model<UserModel>();
    // Puts the player first and leaves the others in order: with items of users 7, 3, 9 and the
    // player being 9, the order becomes 9, 7, 3.
    std::ranges::stable_partition(report.items, [&](const auto& item) { return item.user_id == users.getMyUserId(); });
    std::vector<QYDISPLAYEDINFO> players;
    // Filled after the reordering, so that players and report.items match index by index.
    for (const QYCONTINUERESULTITEM& item : report.items) players.push_back(users.getDisplayedInfo(item.user_id));
    // Whether the player won is settled now, not when the screen is shown. A later report replaces
    // one that still waits.
    m_waitingResult = make<ContinueResultLayer>(report, players, model<OnlineModel>().getPlayType(), hasWonLastHand());
}

void SeriesComponent::showContinueResult() {
    if (!m_waitingResult || goesOn()) return;
    // The exchange empties the waiting slot, so a later call cannot show the same result again.
    m_continueResult.show(LAYER::Dialogs, std::exchange(m_waitingResult, nullptr));
    showShareReward();
    table().menu().setFuncSetMenuVisible(false);
}

void SeriesComponent::showShareReward() {
    table().getComponent<ShareRewardComponent>()->showOn(m_continueResult.get());
}
