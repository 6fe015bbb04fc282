/*
 * Shows the menu of the offline game with the recorded experience and handles its Back button.
 */
#include "ChangSha/Mediator/CSOfflineMediator.h"

#include "App/Model/Profile.h"
#include "ChangSha/Model/CSOfflineModel.h"
#include "ChangSha/View/CSOfflineLayer.h"
#include "Shared/Events/MenuEvents.h"
#include "UI/Dialogs/LeaveDialogs.h"

CSOfflineMediator::CSOfflineMediator() : Mediator(NAME) {
    on(NTF_MENU_CLICK, &CSOfflineMediator::onMenuClick);
}

void CSOfflineMediator::onRegister() {
    m_layer.show(LAYER::Main, make<CSOfflineLayer>())->showExpInfo(model<CSOfflineModel>().getRecord().exp);
}

void CSOfflineMediator::onMenuClick(MENU menu) {
    if (menu != MENU::Back) return;
    // The pure offline version asks for confirmation to exit, and the return keeps it from going
    // on to the hall.
    if (profile::isPureOfflineVersion()) return appView->addTo(LAYER::Dialogs, make<ExitConfirmDialog>());
    changeScene(SCENE::Hall);
}
