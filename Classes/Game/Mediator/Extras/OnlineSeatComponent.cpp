/*
 * Decides when the player of an online table may ask for trusteeship, and opens the escape
 * dialogs. The events of the hand reach it partly as listeners and partly as calls from the table,
 * and they end in calls on the TrusteeshipComponent found at construction.
 */
#include "Game/Mediator/Extras/OnlineSeatComponent.h"

#include "Game/Mediator/TableMediator.h"
#include "Game/Mediator/TrusteeshipComponent.h"
#include "Game/Model/OnlineModel.h"
#include "Game/View/Menus/FunctionMenu.h"
#include "Game/View/Options/OptionLayer.h"
#include "Game/View/Tips/GameTipLayer.h"
#include "Shared/Events/OnlineGameEvents.h"
#include "Shared/Events/TableEvents.h"
#include "UI/Dialogs/LeaveDialogs.h"

// The component is dereferenced unchecked and kept as a reference, so it must be added to the
// table first and outlive this one.
OnlineSeatComponent::OnlineSeatComponent(TableMediator& table)
    : TableComponent(table), m_trusteeship(*table.getComponent<TrusteeshipComponent>()) {
    addEventListener(NTF_SHOW_ESCAPE, [this] { m_escape.show(LAYER::Dialogs, make<EscapeDialog>()); });
    addEventListener(NTF_SHOW_ESCAPE_CONFIRM, [this] {
        m_escapeConfirm.show(LAYER::Dialogs, make<EscapeConfirmDialog>(EscapeConfirmDialog::Table::Online));
    });
    addEventListener(NTF_OPTION_MISSING, &OnlineSeatComponent::onOptionMissing);
}

void OnlineSeatComponent::onUpdateProcess(const ProcessStep& process) {
    if (process.step == PROCESS::Result) m_trusteeship.onUpdateTrusteeship();
}

// Where a suit must be given up, the player chooses it first.
void OnlineSeatComponent::onUpdateDeck() {
    using enum PLAY_TYPE;
    const PLAY_TYPE playType = model<OnlineModel>().getPlayType();
    // These three play types enable trusteeship as soon as the hand is shown; the others get it
    // through onOptionMissing.
    if (playType == RoreDi || playType == TwoPlayer || playType == ChangSha) m_trusteeship.onTrusteeshipEnable(true);
}

void OnlineSeatComponent::onOptionMissing() {
    // The choice of the suit is over, so its buttons and tip go before trusteeship is enabled.
    table().options().clear();
    table().tips().hideTip();
    m_trusteeship.onTrusteeshipEnable(true);
}

void OnlineSeatComponent::onOptionAuto(bool isOn) {
    // Auto-play and trusteeship exclude each other: turning auto-play on disables the request, and
    // turning it off enables it again.
    m_trusteeship.onTrusteeshipEnable(!isOn);
}

// Only a private room has rules of its own to show.
void OnlineSeatComponent::onFunctionMenuShown(FunctionMenuSet& functions) {
    if (currentScene() != SCENE::PrivyGame) functions.setMenuUnVisible(MENU::Help);
}
