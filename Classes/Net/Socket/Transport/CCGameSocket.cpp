/*
 * Turns protobuf messages into frames on the way out, and cuts the received bytes into frames for
 * `OnProcessMsg` on the way in.
 */
#include "Net/Socket/Transport/CCGameSocket.h"

#include <google/protobuf/message.h>

#include "Engine/Core/Log.h"
#include "Net/Socket/Transport/CRoundDataBuff.h"

bool CCGameSocket::SendMsg(const google::protobuf::Message* message, MsgId id, std::uint32_t seq) {
    // The runtime throws when it is asked to serialise an incomplete message.
    if (message && !message->IsInitialized()) return false;
    if (!fitsInAFrame(message, id)) return false;
    // `Send` gives -1 on refusal and otherwise the frame's length, which is above 0 even for a
    // bare header.
    return Send(encodeFrame(id, message ? message->SerializeAsString() : std::string(), seq)) >= 0;
}

// The peer would take the header of a longer body for lost framing.
bool CCGameSocket::fitsInAFrame(const google::protobuf::Message* message, MsgId id) {
    const std::size_t length = message ? message->ByteSizeLong() : 0;
    if (length <= Frame::kMaxBodySize) return true;
    engine::log("CCGameSocket::SendMsg >>> Body Too Long[ID=0x%08X, Length=%zu], not sent", id, length);
    return false;
}

bool CCGameSocket::OnReceive(CRoundDataBuff& received) {
    // The header is looked at before each take, because `takeFrame` also gives nothing for an
    // over-long one, which would read here as a frame still incomplete.
    while (!overLongHeader(received)) {
        const auto frame = takeFrame(received);
        if (!frame) return true;
        if (!OnProcessMsg(*frame)) return false;
    }
    // The loop ends only on an over-long header, so the optional holds a value.
    const tagMSGHEADER header = *overLongHeader(received);
    engine::log("CCGameSocket::OnReceive >>> Frame Too Long[ID=0x%08X, Length=%u], closing the line", header.id,
                header.bodyLength);
    received.Empty();
    return false;
}
