#include "Net/Socket/Services/AttachedService.h"

#include "Net/Socket/Protocol/commonProtocol.pb.h"

void AttachedService::ConfigureMsgs() {
    Route(MsgId::AttachedMsg, &Delegate::OnAttachedMsg);
}

bool AttachedService::sendAttachedMsg(unsigned msgId, const std::string& body, int gameId) {
    AttachedMsg envelope;
    envelope.set_msgid(static_cast<std::int32_t>(msgId));
    envelope.set_msg(body);
    envelope.set_gameid(gameId);
    // A body too long for any frame is dropped further on, as ever; only one that could go is held to the bound.
    const bool fits = envelope.ByteSizeLong() <= Frame::kMaxBodySize;
    if (fits && bytesWaiting() + Frame::kHeaderSize + envelope.ByteSizeLong() > kMostBytesWaitingForAGame) return false;
    SendMsg(&envelope, MsgId::AttachedMsg);
    return true;
}
