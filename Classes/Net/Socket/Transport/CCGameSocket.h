#pragma once

#include <cstdint>

#include "Net/Socket/Transport/CCAsyncSocketX.h"
#include "Net/Socket/Transport/Frame.h"

namespace google::protobuf {
class Message;
}

// A connection that speaks in frames rather than bytes.
class CCGameSocket : public CCAsyncSocketX {
public:
    // Without a message the frame is its header alone. A message that lacks a required field is not sent.
    void SendMsg(const google::protobuf::Message* message, MsgId id, std::uint32_t seq);

protected:
    // Called on the receive thread for each whole frame, in the order of arrival.
    virtual void OnProcessMsg(const Frame& frame) = 0;

private:
    void OnReceive(CRoundDataBuff& received) final;
};
