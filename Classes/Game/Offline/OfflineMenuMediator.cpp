/*
 * Shows the menu together with the experience from the offline record, and decides where Back
 * leads.
 */
#include "Game/Offline/OfflineMenuMediator.h"

#include "App/Model/Profile.h"
#include "Game/Model/OfflineRecordModel.h"
#include "Game/Offline/OfflineMenuLayer.h"
#include "Shared/Events/MenuEvents.h"
#include "UI/Dialogs/LeaveDialogs.h"

OfflineMenuMediator::OfflineMenuMediator(std::string name) : Mediator(std::move(name)) {
    on(NTF_MENU_CLICK, &OfflineMenuMediator::onMenuClick);
}

void OfflineMenuMediator::show(const RefPtr<OfflineMenuLayer>& layer, const OfflineRecordModel& record) {
    m_layer.show(LAYER::Main, layer)->showExpInfo(record.getRecord().exp);
}

void OfflineMenuMediator::onMenuClick(MENU menu) {
    if (menu != MENU::Back) return;
    // The pure offline version asks whether to exit, where the others go to the hall. Clicks other
    // than Back have already been dropped.
    if (profile::isPureOfflineVersion()) return appView->addTo(LAYER::Dialogs, make<ExitConfirmDialog>());
    changeScene(SCENE::Hall);
}
