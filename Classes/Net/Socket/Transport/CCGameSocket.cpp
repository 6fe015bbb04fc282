#include "Net/Socket/Transport/CCGameSocket.h"

#include <google/protobuf/message.h>

void CCGameSocket::SendMsg(const google::protobuf::Message* message, MsgId id, std::uint32_t seq) {
    // The runtime throws when it is asked to serialise an incomplete message.
    if (message && !message->IsInitialized()) return;
    Send(encodeFrame(id, message ? message->SerializeAsString() : std::string(), seq));
}

void CCGameSocket::OnReceive(CRoundDataBuff& received) {
    while (const auto frame = takeFrame(received)) OnProcessMsg(*frame);
}
