/*
 * Drives the buttons and tips between two hands. A tap on ready, next hand or change of table
 * clears the table, sends the request as an event and hides the buttons; a nonzero code in
 * onReadyGame() or onMatchTable() updates them again. The start of a hand resets m_isResultClosed,
 * and the first onRemoveResult() after it sets the flag and brings the buttons back.
 */
#include "Game/Mediator/MatchedRoomComponent.h"

#include "App/Util/PlatformFunction.h"
#include "Game/Mediator/TableMediator.h"
#include "Game/Model/OnlineModel.h"
#include "Game/View/Menus/TableMenu.h"
#include "Game/View/Table/RoomInfoLayer.h"
#include "Game/View/Tips/GameTipLayer.h"
#include "Hall/Model/RoomModel.h"
#include "Shared/Events/OnlineGameEvents.h"
#include "Shared/Events/ResultEvents.h"
#include "Shared/Events/TableEvents.h"
#include "UI/Overlays/Toast.h"

MatchedRoomComponent::MatchedRoomComponent(TableMediator& table) : TableComponent(table) {
    addEventListener(NTF_MATCH_TABLE, &MatchedRoomComponent::onMatchTable);
    addEventListener(NTF_MATCH_TABLE_TIP, &MatchedRoomComponent::onMatchTableTip);
    addEventListener(NTF_READY_GAME, &MatchedRoomComponent::onReadyGame);
    // showStakes() is virtual, and a call through a member pointer still picks the override, so a
    // subclass can answer this event in its own way.
    addEventListener(NTF_UPDATE_BOTTOM_CAST, &MatchedRoomComponent::showStakes);
    // Marks the result as closed without showing the buttons, and a later onRemoveResult() then
    // returns early.
    addEventListener(NTF_REMOVE_RESULT_PURE, [this] { m_isResultClosed = true; });
    addEventListener(NTF_TABLE_RESET, [this] {
        // The constructor's parameter hides the method of the same name, so this-> is needed to
        // reach it.
        if (!this->table().isSettled()) updateReady(true);
    });
    showRoom();
}

bool MatchedRoomComponent::isDuel() {
    return model<OnlineModel>().getDuelMatch();
}

bool MatchedRoomComponent::isJoined() {
    return model<OnlineModel>().isGameJoined();
}

void MatchedRoomComponent::showRoom() {
    if (const auto& session = model<OnlineModel>(); session.isOnlineGame()) {
        const QYROOM room = model<RoomModel>().getCurrentRoomInfo();
        table().roomInfo().showRoomInfo(room);
        // After a reconnect or in a duel the room info is still shown, but not this tip.
        if (!session.isGameReconnect() && !isDuel()) table().tips().showBasePointTip(room.base_point);
    }
    table().roomInfo().setRoomScoreVisible(!isDuel());
    table().roomInfo().setBottomCastVisible(isDuel());
}

void MatchedRoomComponent::showStakes() {
    table().roomInfo().showDuelMatchBottomCast(isDuel(), model<RoomModel>().getCurBottomCast());
}

void MatchedRoomComponent::updateReady(bool ready) {
    table().menu().updateReadyMenuShow(isJoined());
    table().menu().updateChangeAndReady(isJoined(), ready && !isDuel());
    table().menu().setMenuVisible(MENU::DuelMatch, false);
}

void MatchedRoomComponent::hideButtons() {
    updateReady(false);
    table().menu().setMenuVisible(MENU::ResultDetail, false);
}

void MatchedRoomComponent::onMenuClick(MENU menu) {
    switch (menu) {
        case MENU::Back: return dispatchEvent(EVT_LEAVE_GAME);
        case MENU::Ready:
        case MENU::NextHand:
            dispatchEvent(NTF_REMOVE_RESULT);
            dispatchEvent(NTF_TABLE_CLEAR);
            dispatchEvent(EVT_READY_GAME);
            // Comes last because closing the result can bring the buttons back through
            // onRemoveResult().
            return hideButtons();
        case MENU::ChangeTable:
            countEvent("click_changeroom");
            dispatchEvent(NTF_TABLE_CLEAR);
            dispatchEvent(EVT_CHANGE_TABLE);
            return hideButtons();
        default: return;
    }
}

void MatchedRoomComponent::onUpdateProcess(const ProcessStep& process) {
    if (process.step != PROCESS::Start) return;
    // The order matters: closing the result may show the buttons, so they are hidden after it, and
    // the flag is reset after both because onRemoveResult() sets it.
    table().onRemoveResult();
    hideButtons();
    m_isResultClosed = false;
    // A tip still scheduled by onMatchTableTip() would otherwise appear during the hand.
    unTick(&MatchedRoomComponent::showWaitTableTip);
}

void MatchedRoomComponent::onRemoveResult() {
    // Sets the flag and tests its old value in one step, so only the first closing of a result
    // gets past here.
    if (std::exchange(m_isResultClosed, true)) return;
    m_wasJoinedAtResult = isJoined();
    updateReady(true);
    table().menu().setMenuVisible(MENU::ResultDetail, true);
}

void MatchedRoomComponent::onReadyGame(int code) {
    if (code == 0) return;
    table().menu().updateReadyMenuShow(isJoined());
    table().menu().updateChangeAndReady(isJoined(), true);
}

void MatchedRoomComponent::onMatchTable(int code) {
    // Code 0 begins the wait for opponents; any other code ends it, with the buttons back and the
    // tip gone.
    if (code == 0) return onMatchTableTip(MATCH_TIP::Waiting);
    updateReady(true);
    table().tips().hideTip();
}

void MatchedRoomComponent::onMatchTableTip(MATCH_TIP tip) {
    switch (tip) {
        case MATCH_TIP::Waiting:
            table().tips().showTip(TXT_TIP_TYPE::Matching);
            table().tips().showLoadTips();
            return table().roomInfo().clearBasePoint();
        case MATCH_TIP::TakingLong:
            table().tips().hideTip();
            toast("长时间未匹配到对手，系统继续拼命匹配");
            // Cancelling first keeps a repeated notice from scheduling the tip twice; the delay
            // starts afresh and the matching tip returns after kToastSeconds.
            unTick(&MatchedRoomComponent::showWaitTableTip);
            return tickOnce(&MatchedRoomComponent::showWaitTableTip, kToastSeconds);
        case MATCH_TIP::GiveUp: return dispatchEvent(EVT_LEAVE_GAME);
        case MATCH_TIP::KeepWaiting: return table().tips().showTip(TXT_TIP_TYPE::Matching);
    }
}

void MatchedRoomComponent::showWaitTableTip() {
    table().tips().showTip(TXT_TIP_TYPE::Matching);
}
