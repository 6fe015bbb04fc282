#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Tools/Sandbox/Web/Reply.h"
#include "Tools/Sandbox/Web/Request.h"

namespace sandbox {

class World;

// The HTTP side of the sandbox: the web API, the online variables, pictures under "/res/" and pages under "/site/".
// Every operation may be called from any thread.
class WebServer {
public:
    // In place of a path: every request.
    static constexpr auto kAnyPath = "*";

    WebServer(World& world, int port, const std::string& resourceFolder);
    ~WebServer();

    std::string host() const;
    std::string url(const std::string& path) const { return "http://" + host() + path; }

    // The next requests of a path get these replies in order; later ones are answered as before.
    void script(const std::string& path, std::vector<Reply> replies);
    void always(const std::string& path, Reply reply);
    void clearScripts();
    // Lets out every held reply that is waiting now.
    void release();

    // The requests that have arrived, oldest first.
    std::vector<Request> requests(const std::string& path = kAnyPath) const;
    size_t count(const std::string& path = kAnyPath) const { return requests(path).size(); }
    // Blocks until that many have arrived; false when the time runs out first, the limit being what an idle machine
    // would take, made as long as this one may.
    bool waitFor(const std::string& path, size_t count = 1,
                 std::chrono::milliseconds limit = std::chrono::seconds(10)) const;
    void forgetRequests();

private:
    class Implementation;
    std::unique_ptr<Implementation> m_implementation;
};

}  // namespace sandbox
