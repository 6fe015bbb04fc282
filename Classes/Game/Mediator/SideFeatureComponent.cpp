/*
 * Turns clicks in the table's menu into events for the chat, the tasks, the gifts and the side
 * games, and counts some of those clicks. In the other direction it listens to two events of the
 * card-guessing game and copies the state of GuessCardsModel to the menu. It keeps no state of its
 * own, so the model must be current before either event is sent.
 */
#include "Game/Mediator/SideFeatureComponent.h"

#include "App/Util/PlatformFunction.h"
#include "Game/Mediator/TableMediator.h"
#include "Game/View/Menus/TableMenu.h"
#include "Shared/Events/AttachedGameEvents.h"
#include "Shared/Events/ChatEvents.h"
#include "Shared/Events/GuessCardsEvents.h"
#include "Shared/Events/SevenDaysEvents.h"
#include "Shared/Events/TaskEvents.h"
#include "SideGames/Model/GuessCardsModel.h"

SideFeatureComponent::SideFeatureComponent(TableMediator& table) : TableComponent(table) {
    addEventListener(NTF_GUESS_CARDS_LIGHT, &SideFeatureComponent::onGuessCardsLight);
    addEventListener(NTF_GUESS_FREE_TIP, &SideFeatureComponent::onGuessFreeTip);
}

void SideFeatureComponent::onMenuClick(MENU menu) {
    switch (menu) {
        case MENU::Tasks: dispatchEvent(EVT_TASK_INFO); break;
        case MENU::Chat: dispatchEvent(NTF_SHOW_CHAT_DIALOG); break;
        case MENU::AttachedGames:
            countEvent("click_zhaociji");
            dispatchEvent(EVT_ATTACHED_GAME_CONFIG, RequestMode::Visible);
            break;
        case MENU::GuessCards:
            countEvent("click_handguessing");
            // The tip goes at the click itself, without waiting for what the check brings.
            table().menu().updateGuessFreeTip(false);
            dispatchEvent(EVT_GUESS_CARDS_CHECK);
            break;
        case MENU::SevenDaysGifts:
            countEvent("click_inner7daysgift");
            dispatchEvent(EVT_SEVEN_DAYS_GIFTS_INFO, RequestMode::Visible);
            break;
        // Only counted here, since TableMediator::onMenuClick() has already opened the dialog.
        case MENU::PlayingMethod: countEvent("click_roomhelp"); break;
        default: break;
    }
}

void SideFeatureComponent::onGuessCardsLight() {
    table().menu().updateGuessCardLight(model<GuessCardsModel>().isShowGuessedTip());
}

void SideFeatureComponent::onGuessFreeTip() {
    const auto& guess = model<GuessCardsModel>();
    // The guessed tip takes precedence: with a free status other than None the free tip shows only
    // while isShowGuessedTip() is false.
    table().menu().updateGuessFreeTip(guess.getFreeStatus() != GUESS_FREE_STATUS::None && !guess.isShowGuessedTip());
    table().menu().setMenuVisible(MENU::GuessCards, guess.isValid());
}
