#pragma once

#include <deque>
#include <functional>
#include <list>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "Net/Socket/Transport/CCAsyncSocketX.h"
#include "Tools/Sandbox/Socket/Session.h"

struct pollfd;
class REQUserLogin;

namespace sandbox {

// The stand-in for the game server. By itself it answers the login and the heartbeat; features add their messages with
// `on` and their pace with `after`, and a test bends any of it with the scripting operations.
//
// It does nothing until it is driven: either by `runInRealTime`, or frame by frame with `advance` and `settle` beside
// a game on a stepped clock. Any thread may call it. Handlers and timers run one at a time, under the shared lock.
class GameServer {
public:
    using Message = google::protobuf::Message;
    using Authenticator = std::function<bool(UserId, const std::string& sessionKey)>;
    using FrameHandler = std::function<void(Session&, const Frame&)>;

    // `mutex` also guards whatever state the handlers share with other threads. Port 0 picks a free one.
    GameServer(std::recursive_mutex& mutex, Authenticator authenticate, std::uint16_t port = 0);
    ~GameServer() { stop(); }

    std::uint16_t port() const { return m_listener.port(); }

    // Serves on a thread of its own until `stop`. What clients send is not kept for `received` meanwhile.
    void runInRealTime();
    void stop();

    // Moves the server's time on and runs the timers that fall due.
    void advance(double seconds);
    // Returns once nothing is in flight between the server and this client: its connect has an outcome, what it sent
    // has been handled, and what is due to it, a hang-up included, waits in its work queue. Throws if that never comes.
    void settle(const CCAsyncSocketX& client);

    // Makes `handler(session, request)` the answer to an id from a logged-in client, in place of any earlier one.
    template <class Request, class Handler>
    void on(MsgId id, Handler handler) {
        const std::lock_guard lock(m_mutex);
        m_handlers[id] = [handler](Session& session, const Frame& frame) { handler(session, parse<Request>(frame)); };
    }

    // Listeners for an accepted login, told after its answer, and for the end of a logged-in session.
    void onLogin(std::function<void(Session&, const REQUserLogin&)> listener);
    void onLogout(std::function<void(UserId)> listener);

    Timers::Id after(double seconds, std::function<void()> action);
    void cancel(Timers::Id timer);
    double now() const;

    bool isOnline(UserId user) const;
    // To a player who is not online, nothing is sent.
    void send(UserId user, MsgId id, const Message& message, std::uint32_t seq = 0);
    // To every player who is online.
    void broadcast(MsgId id, const Message& message, std::uint32_t seq = 0);

    // Gives the next frame of this id to `handler` instead of the usual one. Scripts of one id take turns.
    void script(MsgId request, FrameHandler handler);
    void scriptReply(MsgId request, MsgId replyId, const Message& reply);
    // Frames of an ignored id are recorded, but nothing answers them.
    void ignore(MsgId request, bool ignored = true);
    // To every open connection, whatever the bytes are.
    void sendBytes(const std::string& bytes);
    void setLineQuality(LineQuality line);
    void setLineFaults(const LineFaults& faults);
    // How every message is written from now on, those carried inside others included.
    void setWire(Wire wire);
    // Hangs up on every client.
    void cut();
    // While it is not reachable, the server refuses new connections; those that are open stay.
    void setReachable(bool reachable);
    // While it does not read, what clients send stays on the line until it fills; the server still writes.
    void setReading(bool reading);

    // What the clients have sent, oldest first.
    std::vector<Frame> received() const;
    void clearReceived();
    int connectionsAccepted() const;

    template <class Request>
    std::vector<Request> received(MsgId id) const {
        std::vector<Request> requests;
        for (const Frame& frame : received()) {
            if (frame.header.id == id) requests.push_back(parse<Request>(frame));
        }
        return requests;
    }

private:
    template <class Request>
    static Request parse(const Frame& frame) {
        Request request;
        request.ParsePartialFromString(frame.body);
        return request;
    }

    std::vector<pollfd> watchList() const;
    void readAll();
    void writeAll();
    void endSessions();
    void handle(Session& session, const Frame& frame);
    void logIn(Session& session, const REQUserLogin& request);
    void logOut(Session& session);
    const Session* findSession(std::uint16_t clientPort) const;
    bool settleStep(const LinkStatus& client);

    std::recursive_mutex& m_mutex;
    const Authenticator m_authenticate;
    Listener m_listener;
    Timers m_timers;
    Line m_line;
    std::list<Session> m_sessions;

    std::map<MsgId, FrameHandler> m_handlers;
    std::vector<std::function<void(Session&, const REQUserLogin&)>> m_loginListeners;
    std::vector<std::function<void(UserId)>> m_logoutListeners;

    std::map<MsgId, std::deque<FrameHandler>> m_scripts;
    std::set<MsgId> m_ignored;
    std::vector<Frame> m_received;
    bool m_recording = true;
    bool m_isReading = true;
    int m_connectionsAccepted = 0;
    // The connection that `settle` last saw, so that it can wait for its end after the client has dropped it.
    std::uint16_t m_settledPort = 0;

    std::jthread m_thread;
};

}  // namespace sandbox
