/*
 * Fills in and sends the horn request, and ties the two incoming horn messages to the delegate's
 * handlers.
 */
#include "Net/Socket/Services/HornService.h"

#include "Net/Socket/Protocol/commonProtocol.pb.h"

void HornService::ConfigureMsgs() {
    Route(MsgId::NTFUseHorn, &Delegate::OnNTFUseHorn);
    // The request id given here has to stay the one that `sendHorn` sends under.
    RouteAnswer(MsgId::ACKUseHorn, MsgId::REQUseHorn, &Delegate::OnACKUseHorn);
}

void HornService::sendHorn(int hornType, const std::string& content, int playerHornType,
                           const std::string& playerContent) {
    REQUseHorn request;
    request.set_horn_type(hornType);
    request.set_horn_content(content);
    request.set_player_horn_type(playerHornType);
    request.set_player_horn_content(playerContent);
    SendMsg(&request, MsgId::REQUseHorn);
}
