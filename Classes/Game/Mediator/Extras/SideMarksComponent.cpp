/*
 * Copies the state of the task, bet and seven-day gift models into the table's menu, and turns
 * steps of the hand into events for the side features. The bet and gift entries are set once on
 * construction and again on their events. The constructor uses the menu at once, so the table must
 * have one before this component is added.
 */
#include "Game/Mediator/Extras/SideMarksComponent.h"

#include "Game/Mediator/TableMediator.h"
#include "Game/View/Menus/TableMenu.h"
#include "Shared/Events/BetEvents.h"
#include "Shared/Events/ChatEvents.h"
#include "Shared/Events/GuessCardsEvents.h"
#include "Shared/Events/MammonEvents.h"
#include "Shared/Events/SevenDaysEvents.h"
#include "Shared/Events/TaskEvents.h"
#include "SideGames/Model/BetModel.h"
#include "Welfare/Model/SevenDaysGiftBagModel.h"
#include "Welfare/Model/TaskModel.h"

SideMarksComponent::SideMarksComponent(TableMediator& table) : TableComponent(table) {
    // The listeners below keep this raw pointer, so the menu has to live as long as they do.
    TableMenu* menu = &table.menu();
    addEventListener(NTF_TASK_UPDATE_FLAG, [menu] { menu->updateTaskRedFlag(model<TaskModel>().getRedFlagStatus()); });
    addEventListener(NTF_HIDDEN_BET, [menu](const std::string& prize) { menu->hiddenBet(prize); });
    addEventListener(NTF_BETBUTTON_UPDATE, [menu] { menu->updateBetButton(); });
    addEventListener(NTF_CHECK_HALL_BET_RED, &SideMarksComponent::updateBetMark);
    addEventListener(NTF_CHECK_SEVEN_DAYS_GIFTS, &SideMarksComponent::updateSevenDaysEntry);

    updateBetMark();
    updateSevenDaysEntry();
    if (model<SevenDaysGiftBagModel>().hasSevenDaysGift()) dispatchEvent(EVT_CHECK_SEVEN_DAYS_GIFTS);
}

void SideMarksComponent::updateBetMark() {
    table().menu().updateBetRedFlag(model<BetModel>().getFreeBetLeftTime() == 0);
}

void SideMarksComponent::updateSevenDaysEntry() {
    const auto& gift = model<SevenDaysGiftBagModel>();
    table().menu().updateSevenRedFlag(gift.getSevenDaysGiftStatus() == SevenDaysStatus::Claimable);
    table().menu().setMenuVisible(MENU::SevenDaysGifts, gift.hasSevenDaysGift());
}

void SideMarksComponent::onUpdateProcess(const ProcessStep& process) {
    if (process.step == PROCESS::Start) dispatchEvent(NTF_CHECK_AUTO_BET);
    if (process.step != PROCESS::Catch && process.step != PROCESS::Result) return;
    // Catch and Result both get here, so a hand that passes through both sends these events twice,
    // and their listeners must cope with having nothing to close.
    for (const auto close : {NTF_REMOVE_CHAT_DIALOG, NTF_TASK_REMOVE, NTF_MAMMON_DIALOG_REMOVE, NTF_GUESS_CARDS_END})
        dispatchEvent(close);
    if (process.step == PROCESS::Result) table().menu().setMenuVisible(MENU::GuessCards, false);
}
