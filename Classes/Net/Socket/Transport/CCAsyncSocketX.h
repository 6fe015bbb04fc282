#pragma once

#include <atomic>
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
};

// A TCP connection with a receive thread, reused for every connect and reconnect. Its operations belong to the main
// thread and its callbacks run on the receive thread: `OnConnected(false)` alone, or `OnConnected(true)`, any number
// of `OnReceive`, and `OnClose` when the peer ends the connection or `OnReceive` gives it up.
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

    // Gives the number of bytes, or -1. A failure ends the connection, because the peer may hold half a frame.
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
