#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "Net/Socket/Transport/CRoundDataBuff.h"
#include "Net/Socket/Transport/Frame.h"
#include "Shared/Records/Basics.h"
#include "Tools/Sandbox/Socket/Listener.h"
#include "Tools/Sandbox/Socket/Timers.h"

namespace google::protobuf {
class Message;
}

namespace sandbox {

// How badly the line from the server to its clients behaves.
struct LineQuality {
    // Seconds between a send and the bytes leaving. Their order is kept.
    double delay = 0;
    // The most bytes that leave at once; 0 sets no limit, which glues waiting frames together.
    std::size_t pieceSize = 0;
};

// One client's connection to the game server. A handler may use it for the length of its call; what has to find the
// player again later keeps the user id, since a reconnect makes a new session.
class Session {
public:
    Session(Listener::Arrival arrival, const Timers& timers, const LineQuality& line);

    // 0 until the client has logged in.
    UserId userId() const { return m_userId; }

    // The message may lack required fields.
    void send(MsgId id, const google::protobuf::Message& message, std::uint32_t seq = 0);
    void sendBytes(std::string bytes);

    // Hangs up once everything sent so far has left. Nothing more is heard from the client or sent to it.
    void close() { m_phase = std::max(m_phase, Phase::Closing); }
    bool isOpen() const { return m_phase == Phase::Open; }

private:
    friend class GameServer;

    enum class Phase { Open, Closing, HungUp };

    struct Outgoing {
        double due;
        std::string bytes;
    };

    // The whole frames that have arrived; also notices that the client has gone.
    std::vector<Frame> read();
    void writePiece();
    bool hasWorkDue() const;

    CCSocketX m_socket;
    const std::uint16_t m_clientPort;
    const Timers& m_timers;
    const LineQuality& m_line;

    Phase m_phase = Phase::Open;
    bool m_clientGone = false;
    UserId m_userId = 0;
    CRoundDataBuff m_inbox;
    std::deque<Outgoing> m_delayed;
    std::string m_outbox;
    std::uint64_t m_bytesRead = 0;
    std::uint64_t m_bytesWritten = 0;
};

}  // namespace sandbox
