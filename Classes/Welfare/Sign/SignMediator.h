#pragma once

#include "App/Framework/Mediator.h"
#include "Shared/Records/SignRecords.h"

class SignDialog;

// Shows the sign-in dialog and redraws it when the sheet or the player's re-sign cards change.
class SignMediator : public Mediator {
public:
    static constexpr auto NAME = "SignMediator";

    SignMediator();

private:
    void onSignShow(SIGN_TYPE page);
    void onSignUpdate();
    void onResignCardUpdate(int propId);
    void onSignRemove() { m_dialog.remove(); }

    ViewSlot<SignDialog> m_dialog;
};
