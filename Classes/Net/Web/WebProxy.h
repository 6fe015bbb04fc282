#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/Services/HttpClient.h"
#include "Net/Web/WebCommand.h"

// Ties a request in flight to its command and counts the resends that are left.
class WebRequestCounter {
public:
    WebRequestCounter(std::unique_ptr<WebCommand> command, int retryCount)
        : m_command(std::move(command)), m_retryCount(retryCount) {}

    WebCommand& getWebCommand() const { return *m_command; }
    int getRetryCount() const { return m_retryCount; }
    // Uses up one resend; false when none is left.
    bool retry();

private:
    std::unique_ptr<WebCommand> m_command;
    int m_retryCount;
};

// Turns commands into HTTP requests and resends those that fail. While it lives, every command is answered exactly
// once, and never before its `send` has returned.
class WebProxy : public engine::Ref {
public:
    // `base` is the web server's host, without a trailing slash. It may be changed at any time.
    void init(engine::HttpClient* client, std::string base);

    bool get(std::unique_ptr<WebCommand> command) { return send(std::move(command), engine::HttpMethod::Get); }
    bool post(std::unique_ptr<WebCommand> command) { return send(std::move(command), engine::HttpMethod::Post); }
    // False when there is no client to send it with; the command is then answered as a failed request.
    bool send(std::unique_ptr<WebCommand> command, engine::HttpMethod method);

private:
    struct Exchange {
        std::shared_ptr<WebRequestCounter> counter;
        engine::HttpMethod method;

        WebCommand& command() const { return counter->getWebCommand(); }
    };

    bool resend(const Exchange& exchange) { return transmit(exchange, "resend"); }
    bool transmit(const Exchange& exchange, const char* step);
    engine::HttpRequest configureRequest(const WebCommand& command, engine::HttpMethod method) const;
    void onHttpResponse(const Exchange& exchange, const engine::HttpResponse& response);

    engine::HttpClient* m_client = nullptr;
    std::string m_base = "localhost";
};
