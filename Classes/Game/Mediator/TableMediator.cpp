/*
 * Builds the table's views in onRegister() and from then on answers table events by changing them.
 * The steps of a hand arrive through onUpdateProcess(), which lets showStep() change the views and
 * then passes the step to the components. A result takes a longer way: onResult() stores its type
 * and starts a timer, and onDelayResult() shows it unless onRemoveResultPure() has stopped that
 * timer. The views, child mediators and components are recorded as they are added, so that
 * onRemove() can undo them.
 */
#include "Game/Mediator/TableMediator.h"

#include "Account/Model/RemoteModel.h"
#include "App/Model/UserModel.h"
#include "App/Util/MusicUtil.h"
#include "Game/Mediator/TableDialogs.h"
#include "Game/Model/CurrentGameModel.h"
#include "Game/Model/GameModel.h"
#include "Game/Model/OnlineModel.h"
#include "Game/Model/TableModel.h"
#include "Game/View/Menus/FunctionMenu.h"
#include "Game/View/Menus/TableMenu.h"
#include "Game/View/Options/OptionLayer.h"
#include "Game/View/Screen.h"
#include "Game/View/Table/DirectionCountTime.h"
#include "Game/View/Table/GameLayer.h"
#include "Game/View/Table/RoomInfoLayer.h"
#include "Game/View/Tips/GameTipLayer.h"
#include "Hall/Model/RoomModel.h"
#include "Hall/PlayerCard/UserInfoDialog.h"
#include "Result/Common/ResultScreen.h"
#include "Shared/Events/ChatEvents.h"
#include "Shared/Events/GuessCardsEvents.h"
#include "Shared/Events/MenuEvents.h"
#include "Shared/Events/OnlineGameEvents.h"
#include "Shared/Events/ResultEvents.h"
#include "Shared/Events/TableEvents.h"
#include "Welfare/Model/TaskModel.h"

namespace {

bool isDuel() {
    return model<OnlineModel>().getDuelMatch();
}

}  // namespace

// Records the view as well as showing it, because onRemove() takes down just what is in
// m_addedViews.
template <class T>
T* TableMediator::addView(LAYER layer, const RefPtr<T>& view) {
    m_addedViews.push_back(view);
    return appView->getLayer(layer)->add(view);
}

// The arguments are passed on as lvalues rather than forwarded: the same ones serve each component
// in turn, and the first could otherwise move them away from the next.
template <class... Parameters, class... Arguments>
void TableMediator::tellComponents(void (TableComponent::*hook)(Parameters...), Arguments&&... arguments) {
    // A component may end the table, which empties the list.
    for (std::size_t i = 0; i < m_components.size(); ++i) (m_components[i].get()->*hook)(arguments...);
}

// The handlers reach the views through accessors that dereference them, so they count on
// onRegister() having run before an event arrives.
TableMediator::TableMediator(std::string name) : Mediator(std::move(name)) {
    on(NTF_MENU_CLICK, &TableMediator::onMenuClick);
    on(NTF_SET_FUNCMENUSET_VISIBLE, &TableMediator::onFuncMenuSetVisible);
    on(NTF_SET_FUNCMENU_FOLD, [this] { menu().setFuncMenuFold(); });
    on(NTF_CHAT_MENU_UNABLE, [this] { menu().setMenuGray(MENU::Chat, true); });
    on(NTF_REMOVE_USER_INFO, [this] { m_userInfo.remove(); });
    on(NTF_CHARM_CHAGE, &TableMediator::onCharmChange);
    on(NTF_LEVELUP_SHOW, [](const QYLEVELUPCONFIG& level) { showLevelUp(level); });

    on(NTF_PROCESS, &TableMediator::onUpdateProcess);
    on(NTF_TABLE_CLEAR, &TableMediator::onTableClear);
    on(NTF_DICE_BEGIN, &TableMediator::onDiceBegin);
    on(NTF_DICE_END, &TableMediator::onDiceEnd);
    on(NTF_UPDATE_DECK, [this] { tellComponents(&TableComponent::onUpdateDeck); });
    on(NTF_TILE_REMAIN, [this](int count) { tips().getRemainTile()->updateNum(count); });

    on(NTF_OPTION, &TableMediator::onOption);
    on(NTF_OPTION_TOKEN, [this](const QYTOKENOPTION& offer) { options().updateOption(offer); });
    on(NTF_OPTION_CLEAR, [this] { options().clear(); });
    on(NTF_OPTION_AUTO, &TableMediator::onOptionAuto);
    on(NTF_OPTION_AUTO_CLICK, [this](bool isOn) {
        // The shield goes at once; onOptionAuto() settles it again when NTF_OPTION_AUTO reports
        // the new state.
        tips().clearShield();
        dispatchEvent(EVT_OPTION_AUTO, isOn);
    });

    on(NTF_GAME_RESULT, &TableMediator::onResult);
    on(NTF_REMOVE_RESULT, &TableMediator::onRemoveResult);
    on(NTF_REMOVE_RESULT_PURE, &TableMediator::onRemoveResultPure);
    listenToHints();
}

void TableMediator::listenToHints() {
    on(NTF_TABLE_TIP_CLEAR, &TableMediator::onTableTipClear);
    on(NTF_READY_HAND_TILE, &TableMediator::onReadyHandTile);
    on(NTF_READY_HAND_PANEL, &TableMediator::onReadyHandPanel);
    on(NTF_READY_TILEID, [this](int tile) {
        tips().getTileInfoPanel()->showTileInfo(currentGameModel().getReadyTileInfos(tile), false);
    });
    on(NTF_HU_GENERAL_TIP,
       [this] { tips().showTip(TXT_TIP_TYPE::HuGeneral, isDuel() ? "生死局不许平胡" : "平胡只能自摸胡"); });
}

PLAY_TYPE TableMediator::playType() {
    return model<OnlineModel>().getPlayType();
}

// The order is that of drawing.
void TableMediator::onRegister() {
    // The table is built into an empty scene, so it is shown once its pictures are in rather than as it is built.
    m_shown.begin();
    // Comes before the other views because the seat mediators, options, menu, tips and overlays
    // below are taken from it. For the compass it holds only a function that makes one.
    m_views = createViews();
    m_gameLayer = addView(LAYER::Main, make<GameLayer>());
    m_gameLayer->updateView(playType(), model<RoomModel>().getCurrentRoomInfo().roomname, isDuel());
    m_roomInfo = addView(LAYER::TableParts, make<RoomInfoLayer>());
    // An empty node keeps the compass's place in the drawing order, so that a compass made later
    // still lies beneath the options, the menu and the tips.
    m_compassPlace = addView(LAYER::TableParts, make<Node>());
    m_compassPlace->place({.at = {screen::width() / 2, screen::height() - screen::y(334)}, .scale = screen::fit()});
    tickOnce(&TableMediator::prepareCompass, screen::kQuietAfterOpening);
    for (const std::string& name : m_views.seatMediators) registerChild(name);

    addView(LAYER::TableParts, m_views.options);
    m_menuHolder = addView(LAYER::TableParts, make<Node>());
    m_menuHolder->add(m_views.menu)->updateTaskRedFlag(model<TaskModel>().getRedFlagStatus());
    registerChild("ChatMediator");
    addView(LAYER::TableParts, m_views.tips);
    for (const auto& overlay : m_views.overlays) addView(LAYER::TableParts, overlay);
    m_topHolder = addView(LAYER::Dialogs, make<Node>());
    // From the dialog layer only the table's own holder is handed over, not the layer, which other
    // dialogs share.
    m_shown.end({appView->getLayer(LAYER::Main), appView->getLayer(LAYER::TableParts), m_topHolder});
}

// Makes the compass on the first call, from the timer set in onRegister() or from a step that
// needs it sooner; later calls return the same one. It starts out invisible, so making it early
// shows nothing.
DirectionCountTime& TableMediator::compass() {
    if (!m_compass) {
        m_compass = m_views.compass();
        m_compassPlace->add(m_compass, {.anchor = Anchor::Center, .visible = false});
    }
    return *m_compass;
}

void TableMediator::registerChild(const std::string& name) {
    m_children.push_back(name);
    appView->registerMediator(name);
}

void TableMediator::onRemove() {
    // The exchange empties m_components before any hook runs, so a tellComponents() loop that is
    // under way ends, while the list held by this loop keeps the components alive. Listeners go
    // before onRemove(), so events sent from there no longer reach the component, and timers go
    // after it, so one started there is stopped too. The table's views are still in place at this
    // point.
    for (const auto& component : std::exchange(m_components, {})) {
        component->removeAllEventListeners();
        component->onRemove();
        component->unTickAll();
    }
    for (const auto& view : m_addedViews) view->removeFromParent();
    for (const std::string& name : m_children) appView->removeMediator(name);
}

void TableMediator::onMenuClick(MENU menu) {
    if (menu == MENU::Settings) showTableSettings();
    if (menu == MENU::PlayingMethod) showPlayingMethod();
    // These two entries open a dialog, so the function menu is put away; for other entries that is
    // left to the components.
    if (menu == MENU::Settings || menu == MENU::PlayingMethod) onFuncMenuSetVisible(FUNC_MENU::Hide);
    tellComponents(&TableComponent::onMenuClick, menu);
}

void TableMediator::onCharmChange(UserId userId) {
    // The card may be closed or belong to another player, and then there is nothing to update.
    if (!m_userInfo || m_userInfo->getUserId() != userId) return;
    m_userInfo->updateCharmNum(model<UserModel>().getGameInfo(userId).charm);
}

FunctionMenuSet* TableMediator::functionMenu() const {
    return m_functionMenu.get();
}

void TableMediator::onFuncMenuSetVisible(FUNC_MENU request) {
    if (request == FUNC_MENU::Hide) {
        m_functionMenu.remove();
        return menu().setFuncMenuFold();
    }
    auto* shown = m_functionMenu.show(LAYER::TableParts, make<FunctionMenuSet>(false));
    shown->place({.at = {screen::width(), screen::height() / 2}, .anchor = Anchor::Right, .scale = screen::fit()});
    // Told last, when functionMenu() already returns the new menu: TrusteeshipComponent, for one,
    // sets its button through it. As the menu is made anew for each showing, the button states
    // have to be set each time.
    tellComponents(&TableComponent::onFunctionMenuShown, *shown);
}

void TableMediator::onUpdateProcess(const ProcessStep& process) {
    // The server does not wait for the dice and the deal to be shown.
    if (process.step > PROCESS::Deal && !model<RemoteModel>().getIsOffline()) {
        if (auto* dice = tips().getDice(); !dice->getDiceFinish()) dice->diceFinish(false);
        dispatchEvent(NTF_CHECK_DEAL_END);
    }
    showStep(process);
    tellComponents(&TableComponent::onUpdateProcess, process);
}

// A countdown above zero at the player's own seat means a choice is on offer. Hu at that seat with
// a countdown of 10 lights the compass; with 0 it plays the effect, as does Hu at another seat
// whatever its countdown. HandReady at another seat changes nothing here.
void TableMediator::showStep(const ProcessStep& process) {
    const bool isMine = process.seat == model<TableModel>().getMyTopoSeat();
    const bool isOfferedToMe = isMine && process.countdown > 0;
    switch (process.step) {
        case PROCESS::Start:
            m_isSettled = false;
            onTableClear();
            // Has to follow onTableClear(), which hides the compass.
            compass().setVisible(true);
            tips().getRemainTile()->setVisible(true);
            return onStart();
        case PROCESS::Discard: onShowBankerFirstTip(process.seat); return showTurn(process);
        case PROCESS::Grab:
        case PROCESS::Pong:
        case PROCESS::Kong: return showTurn(process);
        case PROCESS::Hu: return isOfferedToMe ? showTurn(process) : playHuEffect();
        case PROCESS::HandReady:
            if (!isMine) return;
            return isOfferedToMe ? showTurn(process) : onHandReady();
        case PROCESS::Catch: compass().setVisible(false); return showCatch();
        case PROCESS::Result: return onHandEnd();
        default: return;
    }
}

void TableMediator::showTurn(const ProcessStep& process) {
    compass().setVisible(true);
    compass().setBrightAndCountTime(process.seat, process.countdown);
}

void TableMediator::lockHand() {
    tips().showHandReadyShield();
    tips().hideTip();
}

// The seat is a topo seat but the banker is a real one, so the banker is translated for the
// comparison, while getSeatFirst() takes the real seat.
void TableMediator::onShowBankerFirstTip(int seat) {
    const int banker = currentGameModel().getBankerSeat();
    if (seat != SEAT::Self || model<TableModel>().getTopoSeat(banker) != seat) return;
    if (!currentGameModel().getSeatFirst(banker)) return;
    tips().showTip(TXT_TIP_TYPE::BankerFirst);
    util::MusicUtil::PlayEffectMusic("music/sfx_banker_first.mp3");
}

void TableMediator::onHandEnd() {
    m_isSettled = true;
    tips().clear();
    hideCompass();
    options().clear();
    onFuncMenuSetVisible(FUNC_MENU::Hide);
    util::MusicUtil::StopBackgroundMusic();
}

void TableMediator::hideCompass() {
    // Tests the member instead of calling compass(), which would make a compass just to hide it.
    if (!m_compass) return;
    m_compass->reset();
    m_compass->setVisible(false);
}

void TableMediator::onTableClear() {
    // The tiles are not cleared directly: RoleTilesMediatorBase, for example, answers the first
    // two events by clearing its layer.
    for (const auto event : {NTF_DECK_CLEAR, NTF_PLAYED_CLEAR, NTF_ROLE_MARK_CLEAR, NTF_GUESS_CARDS_END}) {
        dispatchEvent(event);
    }
    tips().clear();
    tips().clearTileNum();
    hideCompass();
}

void TableMediator::onDiceBegin() {
    tips().playStartAnimation();
    const auto dice = currentGameModel().getDices();
    // Without dice in the model only the start animation plays.
    if (!dice.empty()) tips().getDice()->playAnimation(dice.front(), dice.back());
}

void TableMediator::onDiceEnd() {
    const auto dice = currentGameModel().getDices();
    // Carries the sum and the smaller die: 5 and 3 give {8, 3}. Without dice the deal still
    // begins, with an empty roll.
    dispatchEvent(NTF_DEAL_BEGIN, dice.empty()
                                      ? DiceRoll{}
                                      : DiceRoll{dice.front() + dice.back(), std::min(dice.front(), dice.back())});
}

void TableMediator::onOption(const OptionChoice& choice) {
    options().clear();
    // A Discard choice only clears the options; the others are sent on as well.
    if (choice.option != OPT_TYPE::Discard) dispatchEvent(EVT_OPTION, choice);
}

// Follows a state decided elsewhere and sends no EVT_OPTION_AUTO, so it can't set off the click
// handler's request again.
void TableMediator::onOptionAuto(bool isOn) {
    tips().getTileInfoPanel()->setSelectedAuto(isOn);
    tips().getTileInfoPanel()->updateAuto(true);
    if (isOn) {
        tips().showAutoPlayShield();
    } else {
        tips().clearShield();
    }
    tellComponents(&TableComponent::onOptionAuto, isOn);
}

void TableMediator::onTableTipClear() {
    tips().hideTip();
    tips().getTileInfoPanel()->hideTileInfo();
}

void TableMediator::onReadyHandTile() {
    tips().getTileInfoPanel()->hidePanel();
    // Asks for the discards that would leave the hand ready. They are announced only when there
    // are some and the hand holds no tile of the missing suit.
    const auto discards = currentGameModel().getReadyOutTiles(model<TableModel>().getMyRealSeat());
    if (!discards.empty() && !currentGameModel().hasMissingSuitInHand())
        dispatchEvent(NTF_SHOW_READ_OUT_TILE, discards);
}

void TableMediator::onReadyHandPanel() {
    if (currentGameModel().hasMissingSuitInHand()) return;
    // kNoTile asks for the waits of the hand as it stands, where NTF_READY_TILEID asks for those
    // left after a given discard.
    tips().getTileInfoPanel()->showPanel(currentGameModel().getReadyTileInfos(kNoTile), offersAutoPlay());
}

bool TableMediator::offersAutoPlay() const {
    return !currentGameModel().getTrusteeship() && !currentGameModel().getHandReady();
}

ResultScreen* TableMediator::resultLayer() const {
    return m_result.get();
}

void TableMediator::onResult(RESULT_TYPE type) {
    m_resultType = type;
    m_userInfo.remove();
    // A temporary result in a duel ends with this message: no timer starts, so neither the
    // components nor EVT_LEVELUP_CONFIG hear of it.
    if (isDuel() && model<GameModel>().getResultData().temporary) return toast("胜负未分，与君再战一局");
    tickOnce(&TableMediator::onDelayResult, getResultDelay(type));
}

// The timer passes no argument, which is why the type waits in m_resultType. The components are
// told after showResult(), so they find the result already handled.
void TableMediator::onDelayResult() {
    showResult(m_resultType);
    tellComponents(&TableComponent::onResultShown);
    dispatchEvent(EVT_LEVELUP_CONFIG);
}

void TableMediator::onRemoveResult() {
    onRemoveResultPure();
    tellComponents(&TableComponent::onRemoveResult);
}

void TableMediator::onRemoveResultPure() {
    m_result.remove();
    // Stops a result that is still waiting for its delay, which would otherwise appear after it
    // had been taken away.
    unTick(&TableMediator::onDelayResult);
}
