/*
 * Decides what becomes of each frame from a client, and gives other threads a locked way to the
 * sessions, timers and test settings. A frame passes through handle, where it may be recorded,
 * dropped, given to a queued script or passed to the handler registered for its id. Public
 * operations here lock the shared mutex, which is recursive, so a handler already running under it
 * may call them too. Line settings sit in one Line that the sessions refer to, so a change also
 * reaches open connections.
 */
#include "Tools/Sandbox/Socket/GameServer.h"

#include <memory>

#include "Net/Socket/Protocol/commonProtocol.pb.h"

namespace sandbox {
namespace {

constexpr int kLoginAccepted = 0;
constexpr int kLoginRefused = 1;

template <class Answer>
Answer answerWith(int result) {
    Answer answer;
    answer.set_result_id(result);
    return answer;
}

}  // namespace

GameServer::GameServer(std::recursive_mutex& mutex, Authenticator authenticate, std::uint16_t port)
    : m_mutex(mutex), m_authenticate(std::move(authenticate)), m_listener(port) {
    // Login and heartbeat are registered as a feature's messages are, so a later `on` for the same
    // id replaces them.
    on<REQUserLogin>(MsgId::REQUserLogin,
                     [this](Session& session, const REQUserLogin& request) { logIn(session, request); });
    on<REQHold>(MsgId::REQHold, [](Session& session, const REQHold&) {
        session.send(MsgId::ACKIsTimeout, answerWith<ACKIsTimeout>(0));
    });
}

void GameServer::handle(Session& session, const Frame& frame) {
    const MsgId id = frame.header.id;
    if (m_recording) m_received.push_back(frame);
    if (m_ignored.contains(id)) return;

    // Each handler is copied first, since it may replace itself.
    if (const auto scripts = m_scripts.find(id); scripts != m_scripts.end() && !scripts->second.empty()) {
        // A script runs even for a client that has not logged in, as the check below guards only
        // the usual handlers. It leaves the queue before the call, so a handler that scripts the
        // same id again is setting up a later frame.
        const FrameHandler scripted = scripts->second.front();
        scripts->second.pop_front();
        scripted(session, frame);
        return;
    }
    // User id 0 means not logged in. Such a client gets the usual answer only to a login or a
    // heartbeat; its other frames are dropped without a reply.
    const bool allowed = session.userId() != 0 || id == MsgId::REQUserLogin || id == MsgId::REQHold;
    if (const auto usual = m_handlers.find(id); allowed && usual != m_handlers.end()) {
        const FrameHandler handler = usual->second;
        handler(session, frame);
    }
}

void GameServer::logIn(Session& session, const REQUserLogin& request) {
    const auto user = static_cast<UserId>(request.user_id());
    // Id 0 is refused before the authenticator is asked, because a session holding it would still
    // count as not logged in. After a refusal the connection stays open, so the client may try
    // again.
    if (user == 0 || !m_authenticate(user, request.session_key())) {
        session.send(MsgId::ACKUserLogin, answerWith<ACKUserLogin>(kLoginRefused));
        return;
    }
    // A new login pushes out the user's earlier session. The notice must be sent before close,
    // since a session that is no longer open drops what it is given. Logging out at once means the
    // logout listeners hear of the old session before the login listeners hear of the new one.
    for (Session& other : m_sessions) {
        if (&other == &session || other.userId() != user) continue;
        other.send(MsgId::NTFMultipleLogin, NTFMultipleLogin());
        other.close();
        logOut(other);
    }
    session.m_userId = user;
    session.send(MsgId::ACKUserLogin, answerWith<ACKUserLogin>(kLoginAccepted));
    for (const auto& listener : m_loginListeners) listener(session, request);
}

void GameServer::logOut(Session& session) {
    // Clearing the id first makes a second call do nothing: a session pushed out by a newer login
    // comes here again when its client goes. It also means that the listeners no longer find this
    // session under the user.
    const UserId user = std::exchange(session.m_userId, 0);
    if (user == 0) return;
    for (const auto& listener : m_logoutListeners) listener(user);
}

void GameServer::onLogin(std::function<void(Session&, const REQUserLogin&)> listener) {
    const std::lock_guard lock(m_mutex);
    m_loginListeners.push_back(std::move(listener));
}

void GameServer::onLogout(std::function<void(UserId)> listener) {
    const std::lock_guard lock(m_mutex);
    m_logoutListeners.push_back(std::move(listener));
}

// The delay counts from the last time the timers were moved on, not from the moment of the call.
Timers::Id GameServer::after(double seconds, std::function<void()> action) {
    const std::lock_guard lock(m_mutex);
    return m_timers.after(seconds, std::move(action));
}

void GameServer::cancel(Timers::Id timer) {
    const std::lock_guard lock(m_mutex);
    m_timers.cancel(timer);
}

double GameServer::now() const {
    const std::lock_guard lock(m_mutex);
    return m_timers.now();
}

bool GameServer::isOnline(UserId user) const {
    const std::lock_guard lock(m_mutex);
    // A closing session may still carry its user id, so the id alone does not prove that the
    // player is online.
    return user != 0 && std::ranges::any_of(m_sessions, [user](const Session& session) {
               return session.isOpen() && session.userId() == user;
           });
}

void GameServer::send(UserId user, MsgId id, const Message& message, std::uint32_t seq) {
    const std::lock_guard lock(m_mutex);
    for (Session& session : m_sessions) {
        // Without the test for 0, a message to user 0 would go to every client that has not logged
        // in.
        if (user != 0 && session.userId() == user) session.send(id, message, seq);
    }
}

void GameServer::broadcast(MsgId id, const Message& message, std::uint32_t seq) {
    const std::lock_guard lock(m_mutex);
    for (Session& session : m_sessions) {
        if (session.userId() != 0) session.send(id, message, seq);
    }
}

void GameServer::script(MsgId request, FrameHandler handler) {
    const std::lock_guard lock(m_mutex);
    m_scripts[request].push_back(std::move(handler));
}

void GameServer::scriptReply(MsgId request, MsgId replyId, const Message& reply) {
    // New makes an empty message of the same concrete type, so the copy outlives the caller's
    // reply. It is shared because std::function needs a handler that can be copied.
    std::shared_ptr<Message> copy(reply.New());
    copy->CopyFrom(reply);
    script(request, [replyId, copy](Session& session, const Frame&) { session.send(replyId, *copy); });
}

void GameServer::ignore(MsgId request, bool ignored) {
    const std::lock_guard lock(m_mutex);
    m_ignored.erase(request);
    if (ignored) m_ignored.insert(request);
}

void GameServer::sendBytes(const std::string& bytes) {
    const std::lock_guard lock(m_mutex);
    for (Session& session : m_sessions) session.sendBytes(bytes);
}

void GameServer::setLineQuality(LineQuality line) {
    const std::lock_guard lock(m_mutex);
    // Due times are fixed when something is sent, so a new delay leaves waiting bytes alone, while
    // a new piece size applies to them as well.
    m_line.quality = line;
}

void GameServer::setWire(Wire wire) {
    const std::lock_guard lock(m_mutex);
    m_line.wire = wire;
}

void GameServer::setLineFaults(const LineFaults& faults) {
    const std::lock_guard lock(m_mutex);
    m_line.setFaults(faults);
}

void GameServer::cut() {
    const std::lock_guard lock(m_mutex);
    // Nobody is logged out yet: the logout listeners are told once the client's end is seen to be
    // gone.
    for (Session& session : m_sessions) session.close();
}

void GameServer::setReachable(bool reachable) {
    const std::lock_guard lock(m_mutex);
    m_listener.setListening(reachable);
}

void GameServer::setReading(bool reading) {
    const std::lock_guard lock(m_mutex);
    // New connections are still accepted meanwhile, since readAll looks at the listener either
    // way.
    m_isReading = reading;
}

std::vector<Frame> GameServer::received() const {
    const std::lock_guard lock(m_mutex);
    return m_received;
}

void GameServer::clearReceived() {
    const std::lock_guard lock(m_mutex);
    m_received.clear();
}

int GameServer::connectionsAccepted() const {
    const std::lock_guard lock(m_mutex);
    return m_connectionsAccepted;
}

}  // namespace sandbox
