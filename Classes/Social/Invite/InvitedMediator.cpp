/*
 * Answers the NTF events of the invitation programme by opening, closing or updating dialogs. What
 * a new dialog shows is read from InvitedModel and UserModel at that moment, so the models must be
 * filled before an event is sent. The main and input dialogs are held in slots because later
 * events have to reach them; the others are added to the layer and not kept.
 */
#include "Social/Invite/InvitedMediator.h"

#include "App/Model/UserModel.h"
#include "Shared/Events/InvitedEvents.h"
#include "Social/Invite/InvitedActivationDialog.h"
#include "Social/Invite/InvitedDialog.h"
#include "Social/Invite/InvitedInputDialog.h"
#include "Social/Invite/InvitedLevelDialog.h"
#include "Social/Invite/InvitedRewardDialog.h"
#include "Social/Model/InvitedModel.h"

InvitedMediator::InvitedMediator() : Mediator(NAME) {
    on(NTF_INVITED_INFO, &InvitedMediator::createInvitedDialog);
    on(NTF_INVITED_ACTIVATE, &InvitedMediator::createActivateDialog);
    on(NTF_INVITED_INPUT, &InvitedMediator::createInputDialog);
    on(NTF_INVITED_VERIFY, &InvitedMediator::onVerified);
    on(NTF_INVITED_REWARD, &InvitedMediator::onRewarded);
    on(NTF_INVITED_REWARD_DIALOG, &InvitedMediator::createRewardDialog);
    on(NTF_INVITED_LEVEL_DIALOG, &InvitedMediator::createLevelDialog);
    on(NTF_INVITED_SHARE_RESULT, &InvitedMediator::onShareComplete);
}

void InvitedMediator::createInvitedDialog() {
    m_main.show(LAYER::Dialogs,
                make<InvitedDialog>(model<InvitedModel>().getInvitedInfo(), model<UserModel>().getMyDisplayedInfo()));
}

void InvitedMediator::createActivateDialog() {
    // The main dialog still shows the state from before the request, so it goes before the result
    // appears.
    m_main.remove();
    appView->addTo(LAYER::Dialogs, make<InvitedActivationDialog>(model<InvitedModel>().getActivateInfo()));
}

void InvitedMediator::createInputDialog() {
    m_input.show(LAYER::Dialogs, make<InvitedInputDialog>());
}

void InvitedMediator::createRewardDialog() {
    m_main.remove();
    appView->addTo(LAYER::Dialogs, make<InvitedRewardDialog>(model<InvitedModel>().getInvitedInfo().haveRewarded,
                                                             model<UserModel>().getMyDisplayedInfo()));
}

// Leaves the main dialog in place, unlike the activation and reward dialogs, which replace it.
void InvitedMediator::createLevelDialog() {
    appView->addTo(LAYER::Dialogs,
                   make<InvitedLevelDialog>(model<InvitedModel>().getInvitedInfo().haveRewarded.questionURL));
}

void InvitedMediator::onVerified() {
    m_input.remove();
    // The main dialog may be gone by the time the reply arrives, so the slot is tested first.
    if (m_main) m_main->verifySucceed();
}

void InvitedMediator::onRewarded() {
    if (m_main) m_main->rewardSucceed();
}

void InvitedMediator::onShareComplete(bool success) {
    toast(success ? "分享成功，感谢您的支持！" : "哎呀，分享失败了，请您重新分享吧");
}
