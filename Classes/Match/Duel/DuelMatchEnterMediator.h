/*
 * Waits for the show event and builds the dialog from the terms in the duel model, so these must
 * be stored before the event is sent.
 */
#pragma once

#include "App/Framework/Mediator.h"
#include "Match/Duel/DuelMatchEnterDialog.h"
#include "Match/Model/DuelMatchModel.h"
#include "Shared/Events/DuelEvents.h"

// Opens the duel's entry dialog.
class DuelMatchEnterMediator : public Mediator {
public:
    static constexpr auto NAME = "DuelMatchEnterMediator";

    DuelMatchEnterMediator() : Mediator(NAME) {
        on(NTF_DUELMATCH_ENTER_SHOW, [this] {
            m_dialog.show(LAYER::Dialogs, make<DuelMatchEnterDialog>(model<DuelMatchModel>().getDuelMatchConfig()));
        });
    }

private:
    ViewSlot<DuelMatchEnterDialog> m_dialog;
};
