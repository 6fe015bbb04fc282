#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class CRoundDataBuff;

enum class LinkState { Idle = 0, Connecting = 1, Connected = 2 };

// How far the current connection has got. Whatever it tells of has already been through the callbacks.
struct LinkStatus {
    LinkState state = LinkState::Idle;
    std::uint16_t localPort = 0;
    std::uint16_t remotePort = 0;
    std::uint64_t bytesSent = 0;
    std::uint64_t bytesReceived = 0;
    // Taken by `Send` and not yet written.
    std::size_t bytesQueued = 0;
};

// A TCP connection with a thread of its own, reused for every connect and reconnect. Its operations belong to the main
// thread and never wait for the network: what the system does not take at once waits in a bounded queue, in order,
// which the connection's thread writes as the peer takes it. Its callbacks run on that thread: `OnConnected(false)`
// alone, or `OnConnected(true)`, any number of `OnReceive`, and `OnClose` when the peer ends the connection or
// `OnReceive` gives it up.
//
// Each attempt has a thread, a descriptor and a buffer of its own, so a stopped thread that still waits for the
// resolver shares nothing with its successor. A class that implements the callbacks closes in its own destructor.
class CCAsyncSocketX {
public:
    CCAsyncSocketX() = default;
    CCAsyncSocketX(const CCAsyncSocketX&) = delete;
    CCAsyncSocketX& operator=(const CCAsyncSocketX&) = delete;
    virtual ~CCAsyncSocketX();

    // Closes what is open and returns at once; the outcome arrives through `OnConnected`.
    void Connect(const std::string& host, std::uint16_t port);
    // Never waits for the network. Once it has returned, the connection makes no further callback.
    void Close();

    // Bytes that may wait on a connection to be written.
    static constexpr std::size_t kMostBytesQueued = 1 << 20;
    // Seconds of game time that bytes may wait with none of them taken by the peer before the line is cut.
    static constexpr double kSendTimeout = 2;

    // Takes all of the bytes, to go now or once the peer takes them, and gives their number; or -1, with none of them
    // taken, when the line is not open or the queue has no room for them. A failure to write ends the connection.
    int Send(std::string_view bytes);

    LinkState GetState() const { return GetStatus().state; }
    LinkStatus GetStatus() const;
    // Changes with every `Connect` and `Close`, and with nothing else.
    unsigned GetConnectionNumber() const { return m_connectionNumber; }

protected:
    virtual void OnConnected(bool ok) = 0;
    // More bytes have been added to `received`; what the callback does not take out is there again the next time. False
    // when nothing more on the line can be trusted: it is then ended, and `OnClose` follows as if the peer had hung up.
    virtual bool OnReceive(CRoundDataBuff& received) = 0;
    virtual void OnClose() = 0;
    // On the main thread, from `Close`, once the stopped connection can make no further callback.
    virtual void OnStopped() {}

private:
    class WorkerThreadContext;

    std::shared_ptr<WorkerThreadContext> m_context;
    std::atomic<unsigned> m_connectionNumber = 0;
};
