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
    // Without a message the frame is its header alone. False when nothing was sent: a message that lacks a required
    // field, or whose body a frame cannot hold, is refused, and a failed send ends the line.
    bool SendMsg(const google::protobuf::Message* message, MsgId id, std::uint32_t seq);
    // False, and logged, when the message's body is longer than a frame may hold.
    static bool fitsInAFrame(const google::protobuf::Message* message, MsgId id);

protected:
    // Called on the receive thread for each whole frame, in the order of arrival. False ends the line.
    virtual bool OnProcessMsg(const Frame& frame) = 0;

private:
    // Once framing is lost, the line is ended: the rest of a declared body, read as frames, could be anything.
    bool OnReceive(CRoundDataBuff& received) final;
};
