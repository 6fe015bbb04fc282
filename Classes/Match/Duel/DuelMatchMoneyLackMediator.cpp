/*
 * Opens and removes the relive-card dialog on request, and hands an open dialog the card's current
 * record when the props change.
 */
#include "Match/Duel/DuelMatchMoneyLackMediator.h"

#include "App/Config/Props.h"
#include "Match/Duel/DuelMatchMoneyLackDialog.h"
#include "Match/Model/DuelMatchModel.h"
#include "Shared/Events/DuelEvents.h"
#include "Shared/Events/PropEvents.h"
#include "Shop/Model/PropModel.h"

DuelMatchMoneyLackMediator::DuelMatchMoneyLackMediator() : Mediator(NAME) {
    on(NTF_DUELMATCH_MONEY_LACK, &DuelMatchMoneyLackMediator::onMoneyLack);
    on(NTF_UPDATE_PROP_ITEM, &DuelMatchMoneyLackMediator::updateCards);
    on(NTF_UPDATE_PROPS_INFO, &DuelMatchMoneyLackMediator::updateCards);
}

void DuelMatchMoneyLackMediator::onMoneyLack(RELIVE_DIALOG request) {
    if (request == RELIVE_DIALOG::Remove) return m_dialog.remove();
    // Any request but Remove opens the dialog. The wait in seconds comes from the stored duel
    // terms, so these must have been fetched before.
    m_dialog.show(LAYER::Dialogs,
                  make<DuelMatchMoneyLackDialog>(model<DuelMatchModel>().getDuelMatchConfig().loserchargetime,
                                                 model<PropModel>().getPropInfo(PropId::ReliveCard),
                                                 config::getPropExchangeMoney(PropId::ReliveCard)));
}

void DuelMatchMoneyLackMediator::updateCards() {
    // Props also change while no dialog is open, and then there is nothing to update.
    if (m_dialog) m_dialog->updateReliveInfo(model<PropModel>().getPropInfo(PropId::ReliveCard));
}
