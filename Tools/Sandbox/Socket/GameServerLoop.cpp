// How the game server moves its bytes and its time.

#include <poll.h>

#include <chrono>
#include <stdexcept>

#include "Tools/Sandbox/Socket/GameServer.h"

namespace sandbox {
namespace {

using SteadyClock = std::chrono::steady_clock;

// The longest wait for a socket to stir, and so roughly how late a timer, a delayed piece or a
// request to stop may be noticed.
constexpr int kTickMilliseconds = 10;
constexpr std::chrono::seconds kSettleLimit{20};

}  // namespace

void GameServer::runInRealTime() {
    stop();
    m_thread = std::jthread([this](const std::stop_token& token) {
        std::unique_lock lock(m_mutex);
        m_recording = false;
        for (auto last = SteadyClock::now(); !token.stop_requested();) {
            const auto now = SteadyClock::now();
            // The exchange returns the previous pass's time and stores this one, so the spans add
            // up without gaps.
            m_timers.advance(std::chrono::duration<double>(now - std::exchange(last, now)).count());
            readAll();
            writeAll();

            std::vector<pollfd> watched = watchList();
            // Only the wait runs without the lock, on a list of its own, which lets other threads
            // in. Its results are not used, as readAll polls again with a fresh list.
            lock.unlock();
            poll(watched.data(), watched.size(), kTickMilliseconds);
            lock.lock();
        }
        m_recording = true;
    });
}

void GameServer::stop() {
    // Assigning an empty jthread asks the running one to stop and joins it. That thread needs the
    // mutex to finish its pass, so a caller that holds the mutex would wait for ever.
    m_thread = {};
}

void GameServer::advance(double seconds) {
    const std::lock_guard lock(m_mutex);
    // This moves no bytes: what the timers send stays queued until settle or the real-time loop
    // writes it.
    m_timers.advance(seconds);
}

void GameServer::settle(const CCAsyncSocketX& client) {
    const auto deadline = SteadyClock::now() + kSettleLimit;
    while (!settleStep(client.GetStatus())) {
        if (SteadyClock::now() > deadline) throw std::runtime_error("the game-server link did not settle");
        std::this_thread::yield();
    }
}

// Both ends count their bytes, so equal counts mean that none are on the way.
bool GameServer::settleStep(const LinkStatus& client) {
    if (client.state == LinkState::Connecting) return false;

    const std::lock_guard lock(m_mutex);
    readAll();

    const bool linked = client.state == LinkState::Connected && client.remotePort == port();
    // No client has port 0, so findSession then gives null, as it does for m_settledPort before
    // the first link.
    const std::uint16_t clientPort = linked ? client.localPort : 0;
    // A server that does not read cannot see a client's hang-up until it reads again.
    if (m_settledPort != clientPort && findSession(m_settledPort) && m_isReading) return false;
    m_settledPort = clientPort;

    const Session* session = findSession(clientPort);
    if (linked) {
        // Waiting for each piece to be read before the next leaves is what makes a split reach the client as one.
        const bool hasReadAll =
            !m_isReading || (session && session->m_bytesRead == client.bytesSent && client.bytesQueued == 0);
        // If the server has written 300 bytes and the client counts 200, this step fails before
        // writing more. A session that has hung up never catches up, so settle goes on until the
        // client notices and drops the link.
        const bool caughtUp = session && session->m_phase != Session::Phase::HungUp && hasReadAll &&
                              session->m_bytesWritten == client.bytesReceived;
        if (!caughtUp) return false;
    }
    // Asked before writing, so that a write is followed by another step that checks its arrival.
    // Pieces due at a later server time do not hold settle up.
    const bool moreToCome = session && session->hasWorkDue();
    writeAll();
    return !moreToCome;
}

const Session* GameServer::findSession(std::uint16_t clientPort) const {
    const auto found = std::ranges::find(m_sessions, clientPort, &Session::m_clientPort);
    return found == m_sessions.end() ? nullptr : &*found;
}

// The listener first, then the sessions in their order.
std::vector<pollfd> GameServer::watchList() const {
    std::vector<pollfd> watched{{.fd = m_listener.handle(), .events = POLLIN, .revents = 0}};
    for (const Session& session : m_sessions) {
        // POLLOUT is asked for only when something is due, since an idle socket is nearly always
        // writable and would end every wait at once.
        const auto events = static_cast<short>((m_isReading ? POLLIN : 0) | (session.hasWorkDue() ? POLLOUT : 0));
        watched.push_back({.fd = session.m_socket.GetHandle(), .events = events, .revents = 0});
    }
    return watched;
}

void GameServer::readAll() {
    std::vector<pollfd> watched = watchList();
    if (poll(watched.data(), watched.size(), 0) <= 0) return;

    // Entry 0 is the listener. The entries match the sessions by position, so the increment must
    // happen for skipped sessions too, and sessions may be added or removed only after the loop.
    auto entry = watched.begin() + 1;
    for (Session& session : m_sessions) {
        // Errors and hang-ups, which poll reports unasked, also lead to a read, and that is where
        // a lost client is noticed.
        if (((entry++)->revents & ~POLLOUT) == 0 || !m_isReading) continue;
        for (const Frame& frame : session.read()) {
            // An earlier frame of the same batch may have closed the session; the rest are then
            // dropped.
            if (session.isOpen()) handle(session, frame);
        }
    }
    endSessions();

    if (watched.front().revents == 0) return;
    while (auto arrival = m_listener.accept()) {
        m_sessions.emplace_back(std::move(*arrival), m_timers, m_line);
        m_line.opened(m_timers.now());
        ++m_connectionsAccepted;
    }
}

void GameServer::writeAll() {
    for (Session& session : m_sessions) session.writePiece();
}

void GameServer::endSessions() {
    // All logouts come before any removal, so listeners can still walk the list. A session the
    // server closed stays here until its client goes too.
    for (Session& session : m_sessions) {
        if (session.m_clientGone) logOut(session);
    }
    m_sessions.remove_if([](const Session& session) { return session.m_clientGone; });
}

}  // namespace sandbox
