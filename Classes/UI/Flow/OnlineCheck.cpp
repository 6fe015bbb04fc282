/*
 * Answers from RemoteModel, and sends the NotLoggedIn feedback before returning false.
 */
#include "UI/Flow/OnlineCheck.h"

#include "Account/Model/RemoteModel.h"
#include "App/Framework/AppModel.h"
#include "Shared/Events/AccountEvents.h"

bool isOnlineState() {
    if (model<RemoteModel>().getIsOnline()) return true;
    dispatchEvent(NTF_FEEDBACK_DIALOG, LoginFeedback::NotLoggedIn);
    return false;
}
