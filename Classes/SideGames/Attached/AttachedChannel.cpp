#include "SideGames/Attached/AttachedChannel.h"

#include "App/Framework/App.h"
#include "App/Framework/AppModel.h"
#include "Net/Socket/Protocol/commonProtocol.pb.h"
#include "Net/Socket/Services/AttachedService.h"
#include "SideGames/Model/AttachedGameModel.h"
#include "SideGames/Model/AttachedGameScript.h"

void AttachedChannel::attach() {
    app->attachedService->setDelegate(this);
}

void AttachedChannel::detach() {
    if (app->attachedService) app->attachedService->setDelegate(nullptr);
}

// The envelope's game id is not passed on: only one game runs at a time.
void AttachedChannel::OnAttachedMsg(const AttachedMsg& envelope) {
    if (AttachedGameScript* script = model<AttachedGameModel>().getRunningScript()) {
        script->ReceiveTcpMsg(envelope.msgid(), envelope.msg());
    }
}
