/*
 * Serves the sandbox over HTTP on the loopback address and lets a test steer and watch the
 * traffic. A worker thread records each request in handle(), picks a scripted, standing or usual
 * reply, answers it, and may then wait before sending. The public methods edit the same queues
 * from other threads. One mutex guards that shared state and one condition variable, signalled by
 * change() and by each arrival, wakes held replies and waitFor(). The world has a lock of its own,
 * taken only while a route answers.
 */
#include "Tools/Sandbox/Web/WebServer.h"

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <thread>

#include "BuildPaths.h"
#include "Tools/RealTime.h"
#include "Tools/Sandbox/Web/Routes.h"

namespace sandbox {

namespace {

constexpr auto kLoopback = "127.0.0.1";
constexpr size_t kWorkers = 12;

Routes allRoutes(const std::string& resourceFolder) {
    Routes routes;
    for (const auto add :
         {addAccountRoutes, addActivityRoutes, addExchangeRoutes, addInviteRoutes, addMailRoutes, addMatchRoutes,
          addRoomRoutes, addSecurityRoutes, addShopRoutes, addSideGameRoutes, addSignRoutes, addWelfareRoutes}) {
        add(routes);
    }
    routes.folder("/res/", resourceFolder);
    routes.folder("/pay/icon/", resourceFolder + "/sandbox/pay");
    routes.folder("/site/", std::string(build::kSourceDir) + "/Tools/Sandbox/Site");
    return routes;
}

Request toRequest(const httplib::Request& raw) {
    // For "/bet/bet?grade=1" the mark is at 8 and the query is "grade=1"; without a mark the query
    // is empty.
    const size_t mark = raw.target.find('?');
    const std::string query = mark == std::string::npos ? "" : raw.target.substr(mark + 1);
    return {raw.method, raw.path, query, raw.body, raw.get_header_value("Cookie"), raw.params};
}

void write(const Response& response, const Reply& reply, httplib::Response& raw) {
    raw.status = response.status;
    if (!response.cookie.empty()) raw.set_header("Set-Cookie", response.cookie);
    if (!reply.location.empty()) raw.set_header("Location", reply.location);
    if (reply.isCut) {
        // Promises one byte more than the body and then fails before sending any, so the client
        // sees the connection break off. The extra byte keeps the length above 0 even for an empty
        // body.
        raw.set_content_provider(response.body.size() + 1, response.contentType.c_str(),
                                 [](size_t, size_t, httplib::DataSink&) { return false; });
    } else if (!reply.isBodyHeld) {
        raw.set_content(response.body, response.contentType.c_str());
    }
}

}  // namespace

class WebServer::Implementation {
public:
    Implementation(World& world, int port, const std::string& resourceFolder)
        : m_world(world), m_routes(allRoutes(resourceFolder)) {
        // The socket options must be in place before the port is bound.
        configure();
        const int bound =
            port == 0 ? m_server.bind_to_any_port(kLoopback) : (m_server.bind_to_port(kLoopback, port) ? port : -1);
        // Thrown before the thread starts, since destroying a running std::thread would end the
        // program.
        if (bound < 0) throw std::runtime_error("cannot listen on port " + std::to_string(port));
        // Set before the listener starts and not changed later, so handlers read it without the
        // mutex.
        host = std::string(kLoopback) + ":" + std::to_string(bound);
        m_listener = std::thread([this] { m_server.listen_after_bind(); });
        // A stop before the listener runs would be lost.
        while (!m_server.is_running()) std::this_thread::yield();
    }

    ~Implementation() {
        // Wakes the held and delayed replies first. Otherwise their workers would go on waiting,
        // and the join below would wait for them.
        change([this] { m_stopping = true; });
        m_server.stop();
        m_listener.join();
    }

    template <class Edit>
    void change(Edit edit) {
        // The edit and the wake-up share one lock, so a waiter cannot check its condition just
        // before the edit and then miss the signal.
        const std::lock_guard lock(mutex);
        edit();
        changed.notify_all();
    }

    // The caller must hold the mutex.
    std::vector<Request> requestsOf(const std::string& path) const {
        std::vector<Request> found;
        std::copy_if(requests.begin(), requests.end(), std::back_inserter(found),
                     [&](const Request& request) { return path == kAnyPath || request.path == path; });
        return found;
    }

    std::string host;

    std::mutex mutex;  // guards the rest of this block
    std::condition_variable changed;
    std::vector<Request> requests;
    // Used up from the front, one reply for each request.
    std::map<std::string, std::deque<Reply>> scripts;
    // Stay in place until replaced or cleared.
    std::map<std::string, Reply> standingReplies;
    // A count rather than a flag: a reply remembers the value at its arrival and waits for a
    // different one. One that arrived at 2 leaves when release() makes it 3, while one arriving
    // after that waits for the next release.
    int releases = 0;

private:
    void configure() {
        // The server takes ownership of the pool. A held or delayed reply keeps its worker busy,
        // so enough of them at once leave none for other requests.
        m_server.new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(kWorkers).release(); };
        // An idle kept-alive connection would hold up the shutdown for seconds.
        m_server.set_keep_alive_max_count(1);
        m_server.set_tcp_nodelay(true);
        // The default would let two sandboxes share one port.
        m_server.set_socket_options([](socket_t socket) {
            const int on = 1;
            // With this option a restarted server can take its port back while old connections
            // linger, but binding still fails if another server listens there.
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
            handle(toRequest(request), response);
        };
        m_server.Get(".*", handler).Post(".*", handler);
    }

    void handle(const Request& request, httplib::Response& raw) {
        std::unique_lock lock(mutex);
        requests.push_back(request);
        changed.notify_all();
        const Reply reply = takeReply(request.path);
        // Read under the same lock that records the request. A test that sees the request through
        // waitFor() and then calls release() is therefore sure to let this reply out.
        const int releasesBefore = releases;
        // Let go while the answer is made, so that other requests can arrive and be scripted
        // meanwhile.
        lock.unlock();

        const Response response = reply.content ? scripted(reply) : answer(request);

        lock.lock();
        // The answer already exists at this point: while the reply is held, the world has changed
        // but the client does not know yet. A delay is counted from the release on.
        if (reply.isHeld) changed.wait(lock, [&] { return m_stopping || releases != releasesBefore; });
        if (reply.delay.count() > 0) changed.wait_for(lock, reply.delay, [&] { return m_stopping; });
        write(response, reply, raw);
        if (reply.isBodyHeld) holdBody(response, releasesBefore, raw);
    }

    // The provider runs once the headers have gone out.
    void holdBody(const Response& response, int releasesBefore, httplib::Response& raw) {
        // The body is copied, because the response is gone by the time the provider runs. When the
        // server stops, the provider returns false and the transfer is broken off.
        const auto provide = [this, body = response.body, releasesBefore](size_t offset, size_t length,
                                                                          httplib::DataSink& sink) {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return m_stopping || releases != releasesBefore; });
            return !m_stopping && sink.write(body.data() + offset, length);
        };
        raw.set_content_provider(response.body.size(), response.contentType.c_str(), provide);
    }

    Reply takeReply(const std::string& path) {
        // The path's own script comes first, then its standing reply, and only then the two for
        // kAnyPath. So a standing reply for "/task/info" hides a script for "*" on that path. The
        // caller must hold the mutex.
        for (const std::string& key : {path, std::string(kAnyPath)}) {
            if (auto script = scripts.find(key); script != scripts.end() && !script->second.empty()) {
                Reply next = std::move(script->second.front());
                script->second.pop_front();
                return next;
            }
            if (auto standing = standingReplies.find(key); standing != standingReplies.end()) return standing->second;
        }
        return Reply::usual();
    }

    static Response scripted(const Reply& reply) {
        Response response;
        response.status = reply.statusCode;
        // The reply must carry content; handle() sends those without any to answer().
        response.body = *reply.content;
        return response;
    }

    Response answer(const Request& request) {
        try {
            // Declared inside the try block, so the world is saved and unlocked on leaving it,
            // even when a route throws halfway. Changes made before the exception are kept.
            const LockedWorld world(m_world);
            return m_routes.answer(request, *world, "http://" + host);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "sandbox: %s: %s\n", request.path.c_str(), error.what());
            return scripted(Reply::status(500, error.what()));
        }
    }

    World& m_world;
    const Routes m_routes;
    httplib::Server m_server;
    std::thread m_listener;
    bool m_stopping = false;
};

WebServer::WebServer(World& world, int port, const std::string& resourceFolder)
    : m_implementation(std::make_unique<Implementation>(world, port, resourceFolder)) {}

WebServer::~WebServer() = default;

std::string WebServer::host() const {
    return m_implementation->host;
}

void WebServer::script(const std::string& path, std::vector<Reply> replies) {
    // Added behind replies still waiting from an earlier call.
    m_implementation->change([&] { std::ranges::move(replies, std::back_inserter(m_implementation->scripts[path])); });
}

void WebServer::always(const std::string& path, Reply reply) {
    m_implementation->change([&] { m_implementation->standingReplies[path] = std::move(reply); });
}

void WebServer::clearScripts() {
    // Replies already taken by a request are not affected: a held one still waits for release().
    m_implementation->change([&] {
        m_implementation->scripts.clear();
        m_implementation->standingReplies.clear();
    });
}

void WebServer::release() {
    m_implementation->change([&] { ++m_implementation->releases; });
}

std::vector<Request> WebServer::requests(const std::string& path) const {
    const std::lock_guard lock(m_implementation->mutex);
    return m_implementation->requestsOf(path);
}

bool WebServer::waitFor(const std::string& path, size_t count, std::chrono::milliseconds limit) const {
    std::unique_lock lock(m_implementation->mutex);
    // Counts what has arrived since the last forgetRequests(), so requests from before the call
    // count too.
    return m_implementation->changed.wait_for(lock, scaledToTheMachine(limit),
                                              [&] { return m_implementation->requestsOf(path).size() >= count; });
}

void WebServer::forgetRequests() {
    m_implementation->change([&] { m_implementation->requests.clear(); });
}

}  // namespace sandbox
