#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "Net/Socket/Transport/CRoundDataBuff.h"
#include "Net/Socket/Transport/Frame.h"
#include "Shared/Records/Basics.h"
#include "Tools/Sandbox/Socket/Listener.h"
#include "Tools/Sandbox/Socket/Timers.h"
#include "Tools/Sandbox/Socket/Wire.h"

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

// Faults drawn at random from a seed of their own, each within its bound. All zero makes a sound line.
struct LineFaults {
    std::uint64_t seed = 1;
    // Every frame waits up to this many seconds more, its pieces one after the other. The order is kept.
    double mostDelay = 0;
    // Frames leave in pieces of 1 to this many bytes, each by itself; 0 keeps them whole.
    std::size_t mostPieceSize = 0;
    // The chance, each time a piece has left, that the line is cut at once, in the middle of a frame perhaps.
    double cutChance = 0;
    // After a cut, the next connection holds for this many seconds from its opening, so that a rejoin can finish
    // however long the client waited before it came back.
    double calmAfterCut = 0;
};

// The line's setting and its faults' dice, which every session of the server shares.
class Line {
public:
    LineQuality quality;
    Wire wire = Wire::Whole;

    void setFaults(const LineFaults& faults);
    bool splits() const { return m_faults.mostPieceSize > 0; }
    // How the bytes of one frame are cut into pieces.
    std::vector<std::string> pieces(std::string bytes);
    double extraDelay();
    // Whether to cut the line now, at this time.
    bool cutsAt(double now);
    // A connection has opened at this time.
    void opened(double now);

private:
    LineFaults m_faults;
    std::mt19937_64 m_random;
    // When the calm began; it lasts from a cut until the next connection has held for the calm's length.
    double m_calmFrom = -1e9;
    bool m_isCut = false;
};

// One client's connection to the game server. A handler may use it for the length of its call; what has to find the
// player again later keeps the user id, since a reconnect makes a new session.
class Session {
public:
    Session(Listener::Arrival arrival, const Timers& timers, Line& line);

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
    void hangUp();
    bool hasWorkDue() const;

    CCSocketX m_socket;
    const std::uint16_t m_clientPort;
    const Timers& m_timers;
    Line& m_line;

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
