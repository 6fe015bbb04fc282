/*
 * Declares the handlers for the invitation events, along with slots for the two dialogs that must
 * be reached again after opening.
 */
#pragma once

#include "App/Framework/Mediator.h"

// The slots need only these names here; the .cpp includes the full types.
class InvitedDialog;
class InvitedInputDialog;

// Opens and closes the dialogs of the invitation programme.
class InvitedMediator : public Mediator {
public:
    static constexpr auto NAME = "InvitedMediator";

    InvitedMediator();

private:
    void createInvitedDialog();
    void createActivateDialog();
    void createInputDialog();
    void createRewardDialog();
    void createLevelDialog();
    void onVerified();
    void onRewarded();
    void onShareComplete(bool success);

    ViewSlot<InvitedDialog> m_main;
    ViewSlot<InvitedInputDialog> m_input;
};
