#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Singleton.h"
#include "Engine/Core/TimeTick.h"

namespace engine {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    // Only http and https are spoken, redirects included; a URL without a scheme is http.
    std::string url;
    HttpMethod method = HttpMethod::Get;
    std::string body;
    std::size_t maxReplyBytes = 16 << 20;
};

struct HttpResponse {
    // The transfer completed with a status from 200 to 299.
    bool succeeded = false;
    // False when the request cannot have reached the server, so that it is safe to send again.
    bool mayHaveArrived = true;
    long status = 0;
    std::string body;
    std::string error;
};

// Performs transfers on a worker thread and answers every request exactly once, on the main thread. Cookies are shared
// between requests and kept in memory only.
class HttpClient : public Singleton<HttpClient>, private TimeTick {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient();
    ~HttpClient() override;

    // Queued requests go out one after the other.
    void send(HttpRequest request, Callback callback);
    void sendImmediate(HttpRequest request, Callback callback);

    // All in seconds.
    void setConnectTimeout(int timeout) { m_settings.connectTimeout = timeout; }
    void setTransferTimeout(int timeout) { m_settings.transferTimeout = timeout; }
    void setDnsCacheLifetime(int lifetime) { m_settings.dnsCacheLifetime = lifetime; }
    void enableCookies() { m_settings.usesCookies = true; }
    // Entries of the form "host:port:address" that stand in for the name service.
    void setCustomHosts(std::vector<std::string> hosts) { m_settings.customHosts = std::move(hosts); }

    struct Settings {
        long connectTimeout = 30;
        long transferTimeout = 60;
        long dnsCacheLifetime = 60;
        bool usesCookies = false;
        std::vector<std::string> customHosts;
    };

private:
    class Worker;
    struct Pending {
        HttpRequest request;
        Callback callback;
        bool isQueued;
        bool hasStarted = false;
    };

    void startNextQueued();
    void start(int id);
    void finish(int id, const HttpResponse& response);

    Settings m_settings;
    std::map<int, Pending> m_pending;
    int m_lastId = 0;
    std::unique_ptr<Worker> m_worker;
};

}  // namespace engine
