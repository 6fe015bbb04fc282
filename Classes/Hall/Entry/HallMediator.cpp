/*
 * Shows the hall's background when it registers and opens two dialogs on request. Registering
 * checks the connection first, then shows the layer, and last sends the events for the follow-up
 * checks, each under its own condition.
 */
#include "Hall/Entry/HallMediator.h"

#include "Account/Model/RemoteModel.h"
#include "App/Model/UserModel.h"
#include "Hall/Entry/HallLayer.h"
#include "Hall/Update/ChangeServerDialog.h"
#include "Net/Socket/ConnectProxy.h"
#include "Shared/Events/HallEvents.h"
#include "Shared/Events/PopQueueEvents.h"
#include "Shared/Events/SevenDaysEvents.h"
#include "UI/Dialogs/LeaveDialogs.h"
#include "Welfare/Model/SevenDaysGiftBagModel.h"

HallMediator::HallMediator() : Mediator(NAME) {
    on(NTF_SHOW_EXITDIALOG, [] { appView->addTo(LAYER::Dialogs, make<ExitConfirmDialog>()); });
    // Whether the player is a guest is read when the event arrives, not when the mediator is made,
    // so a login in between counts.
    on(NTF_CHANGE_SERVER,
       [] { appView->addTo(LAYER::Dialogs, make<ChangeServerDialog>(!model<RemoteModel>().getIsGuest())); });
}

void HallMediator::onRegister() {
    app->connectProxy->CheckRetry();
    m_layer.show(LAYER::Main, make<HallLayer>());
    if (model<UserModel>().getNewPlayer()) dispatchEvent(NTF_CHECK_POP_QUEUE);
    if (model<SevenDaysGiftBagModel>().hasSevenDaysGift()) dispatchEvent(EVT_CHECK_SEVEN_DAYS_GIFTS);
}
