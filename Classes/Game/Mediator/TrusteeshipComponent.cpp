/*
 * Keeps the function menu's button, the shield and the table's options in line with the
 * trusteeship state in the current game model. A click only sends a request through the game
 * service; the table changes when NTF_UPDATE_TRUSTEESHIP leads to onUpdateTrusteeship(), which
 * reads the model again.
 */
#include "Game/Mediator/TrusteeshipComponent.h"

#include "Game/Mediator/TableMediator.h"
#include "Game/Model/CurrentGameModel.h"
#include "Game/View/Menus/FunctionMenu.h"
#include "Game/View/Options/OptionLayer.h"
#include "Game/View/Tips/GameTipLayer.h"
#include "Game/View/Tips/HandShields.h"
#include "Net/Socket/Services/GameService.h"
#include "Shared/Events/TableEvents.h"

TrusteeshipComponent::TrusteeshipComponent(TableMediator& table) : TableComponent(table) {
    addEventListener(NTF_UPDATE_TRUSTEESHIP, &TrusteeshipComponent::onUpdateTrusteeship);
}

void TrusteeshipComponent::onTrusteeshipEnable(bool allowed) {
    m_isAllowed = allowed;
    updateButton();
}

void TrusteeshipComponent::updateButton() {
    // The function menu may be closed; onFunctionMenuShown() sets the button when it opens.
    if (auto* menu = table().functionMenu())
        menu->updateTrusteeship(m_isAllowed && !currentGameModel().getTrusteeship());
}

void TrusteeshipComponent::onUpdateTrusteeship() {
    const bool isOn = currentGameModel().getTrusteeship();
    updateButton();
    if (isOn) {
        // A repeated update while trusteeship is on keeps the shield that is already there.
        if (!m_shield) m_shield.show(LAYER::TableParts, make<TrusteeshipNode>());
        m_shield->updateStatus(TRUSTEESHIP::On);
        table().onFuncMenuSetVisible(FUNC_MENU::Hide);
        table().options().clear();
    } else {
        m_shield.remove();
    }
    table().tips().getTileInfoPanel()->updateAuto(!isOn);
}

void TrusteeshipComponent::onMenuClick(MENU menu) {
    if (menu == MENU::Trusteeship) app->gameService->SendTrusteeship(TRUSTEESHIP::On);
    if (menu != MENU::CancelTrusteeship) return;
    // Marks the shield as canceling at once; it is removed only when the model reports trusteeship
    // off.
    if (m_shield) m_shield->trusteeshipCanceling();
    app->gameService->SendTrusteeship(TRUSTEESHIP::Off);
}

void TrusteeshipComponent::onUpdateProcess(const ProcessStep& process) {
    if (process.step == PROCESS::Result) onTrusteeshipEnable(false);
}
