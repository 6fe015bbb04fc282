#include "Welfare/Sign/SignMediator.h"

#include "App/Model/OnlineParams.h"
#include "Shared/Events/PropEvents.h"
#include "Shared/Events/SignEvents.h"
#include "Welfare/Model/SignModel.h"
#include "Welfare/Sign/SignDialog.h"

SignMediator::SignMediator() : Mediator(NAME) {
    on(NTF_SIGN_SHOW, &SignMediator::onSignShow);
    on(NTF_SIGN_REMOVE, &SignMediator::onSignRemove);
    on(NTF_SIGNDIALOG_UPDATE, &SignMediator::onSignUpdate);
    on(NTF_UPDATE_PROP_ITEM, &SignMediator::onResignCardUpdate);
    // A spent card is known only when the bag has been fetched again.
    on(NTF_UPDATE_PROPS_INFO, &SignMediator::onSignUpdate);
}

// The sheet is filled before the dialog goes on screen, so that its pictures are decoded with the dialog's, off the
// game's thread.
void SignMediator::onSignShow(SIGN_TYPE page) {
    const auto dialog = make<SignDialog>(page);
    dialog->resetSign(model<SignModel>().getSignDataInfo(), app->onlineParams->getLobbyGlobalNotice());
    m_dialog.show(LAYER::Dialogs, dialog);
}

void SignMediator::onSignUpdate() {
    if (m_dialog) m_dialog->resetSign(model<SignModel>().getSignDataInfo(), app->onlineParams->getLobbyGlobalNotice());
}

void SignMediator::onResignCardUpdate(int propId) {
    if (propId == PropId::ResignCard) onSignUpdate();
}
