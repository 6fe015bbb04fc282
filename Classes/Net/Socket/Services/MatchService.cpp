/*
 * Sends the request for a table in two forms and ties the server's answer and notification to the
 * delegate.
 */
#include "Net/Socket/Services/MatchService.h"

#include "Engine/Core/Log.h"
#include "Net/Socket/Protocol/commonProtocol.pb.h"

void MatchService::ConfigureMsgs() {
    Route(MsgId::NTFMatchTable, &Delegate::OnNTFMatchTable);
    RouteAnswer(MsgId::ACKMatchTable, MsgId::REQMatchTable, &Delegate::OnMatchTableAck);
}

// Leaves `playtype` unset. Both forms go out under the same id, so one answer route serves them.
void MatchService::SendMatchTable(int roomId) {
    engine::log("MatchService::SendMatchTable >>> roomid=%d", roomId);
    REQMatchTable request;
    request.set_roomid(roomId);
    SendMsg(&request, MsgId::REQMatchTable);
}

void MatchService::SendMatchTable(PLAY_TYPE playType, int roomId) {
    REQMatchTable request;
    request.set_roomid(roomId);
    request.set_playtype(static_cast<int>(playType));
    engine::log("MatchService::SendMatchTable >>> playtype=%d roomid=%d", request.playtype(), roomId);
    SendMsg(&request, MsgId::REQMatchTable);
}
