/*
 * Turns four notifications into calls on a single dialog, passing it what `MammonModel` holds at
 * that moment. Draws and updates that arrive without a dialog are dropped.
 */
#include "SideGames/Mammon/MammonMediator.h"

#include "Shared/Events/MammonEvents.h"
#include "SideGames/Mammon/MammonDialog.h"
#include "SideGames/Model/MammonModel.h"

MammonMediator::MammonMediator() : Mediator(NAME) {
    on(NTF_MAMMON_DIALOG_SHOW, &MammonMediator::onShowMammonDialog);
    on(NTF_MAMMON_START_DRAW, &MammonMediator::onStartDraw);
    on(NTF_MAMMON_UPDATE_VIEW, &MammonMediator::onUpdateView);
    on(NTF_MAMMON_DIALOG_REMOVE, &MammonMediator::onRemoveMammonDialog);
}

void MammonMediator::onShowMammonDialog() {
    auto& mammon = model<MammonModel>();
    // A dialog that still exists is unfolded again, not rebuilt, so it keeps its own state.
    if (!m_dialog) m_dialog.show(LAYER::Dialogs, make<MammonDialog>(mammon.getConfigs(), mammon.getItems()));
    m_dialog->extendRootNode();
    mammon.setMammonHide(false);
}

void MammonMediator::onStartDraw() {
    if (m_dialog) m_dialog->onStartDraw(model<MammonModel>().getSeqId());
}

void MammonMediator::onUpdateView() {
    if (m_dialog) m_dialog->updateView(model<MammonModel>().getConfigs());
}

void MammonMediator::onRemoveMammonDialog() {
    // Runs on registering and removal too, so neither flag outlasts the dialog.
    model<MammonModel>().setMammonning(false);
    model<MammonModel>().setMammonHide(false);
    m_dialog.remove();
}
