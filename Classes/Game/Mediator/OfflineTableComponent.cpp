/*
 * Sets up the menu, the tips and the corner for offline play on construction, then turns menu taps
 * into offline events and result requests. The start of a hand and the closing of a result switch
 * the started mark in the record, which is held by reference and must outlive this component.
 */
#include "Game/Mediator/OfflineTableComponent.h"

#include "Game/Mediator/TableMediator.h"
#include "Game/Model/OfflineRecordModel.h"
#include "Game/View/Menus/FunctionMenu.h"
#include "Game/View/Menus/TableMenu.h"
#include "Game/View/Table/RoomInfoLayer.h"
#include "Game/View/Tips/GameTipLayer.h"
#include "Shared/Events/OfflineGameEvents.h"
#include "Shared/Events/ResultEvents.h"

OfflineTableComponent::OfflineTableComponent(TableMediator& table, OfflineRecordModel& record)
    : TableComponent(table), m_record(record) {
    addEventListener(NTF_OFFLINE_EXP, &OfflineTableComponent::showExp);

    table.menu().updateReadyMenuShow(false);
    for (const MENU menu : {MENU::Chat, MENU::Tasks, MENU::GuessCards, MENU::Bet})
        table.menu().setMenuVisible(menu, false);
    table.tips().updateRemainTilePos(GameTipLayer::RoomLines::None);
    showExp();
}

void OfflineTableComponent::showExp() {
    table().roomInfo().showOfflineExp(m_record.getRecord().exp);
}

void OfflineTableComponent::onMenuClick(MENU menu) {
    switch (menu) {
        case MENU::Back: dispatchEvent(EVT_OFFLINE_GAME_END); break;
        // The flag is set before NTF_REMOVE_RESULT goes out, because onRemoveResult() reads it
        // when the result closes. The rest is the same as for Ready.
        case MENU::NextHand: m_isNextHandRequested = true; [[fallthrough]];
        case MENU::Ready:
            dispatchEvent(NTF_REMOVE_RESULT);
            dispatchEvent(EVT_OFFLINE_GAME_START);
            break;
        case MENU::ResultDetail: dispatchEvent(NTF_GAME_RESULT, RESULT_TYPE::None); break;
        default: break;
    }
}

void OfflineTableComponent::onUpdateProcess(const ProcessStep& process) {
    if (process.step != PROCESS::Start) return;
    table().menu().updateReady(false);
    m_record.setGameStarted(true);
}

void OfflineTableComponent::onFunctionMenuShown(FunctionMenuSet& functions) {
    functions.setMenuUnVisible(MENU::Trusteeship);
    functions.setMenuUnVisible(MENU::Help);
}

void OfflineTableComponent::onRemoveResult() {
    // Reading the flag also clears it, so one tap on next hand skips this menu update for one
    // closing only.
    if (!std::exchange(m_isNextHandRequested, false)) table().menu().updateReadyMenuShow(false);
    m_record.setGameStarted(false);
}
