/*
 * Takes a command through configureRequest and the HTTP client to onHttpResponse, which either
 * answers the command or sends it round again. The Exchange is copied into each response callback;
 * the copies share one counter, which owns the command and keeps the number of resends left.
 */
#include "Net/Web/WebProxy.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Core/MainQueue.h"

using engine::HttpMethod;

namespace {

// With the first transmission, a command goes out at most 3 times.
constexpr int kResends = 2;

// What travels on these paths identifies the player, or logs in as them.
constexpr std::string_view kPrivatePaths[] = {
    "/account/", "/realname/", "/safe/", "/pay/", "/activitycenter/self/", "/ticket/fee/deliver"};
constexpr std::string_view kSecretKeys[] = {"passwd", "newpwd", "verifycode", "authcode"};

bool isPrivate(const WebCommand& command) {
    return std::ranges::any_of(kPrivatePaths, [&](auto path) { return command.getActionURI().starts_with(path); }) ||
           std::ranges::any_of(kSecretKeys, [&](auto key) { return command.getVariables().contains(key); });
}

void answer(WebCommand& command, std::string_view body) {
    if (!isPrivate(command)) engine::log("WebProxy::onHttpResponse >>> Data=%s", body);
    command.onRespond(body);
}

}  // namespace

// Starting from 2, two calls return true and leave 1, then 0; the third returns false and changes
// nothing.
bool WebRequestCounter::retry() {
    if (m_retryCount < 1) return false;
    --m_retryCount;
    return true;
}

// The base is read when a request is built, so a request already out keeps its old address, while
// a resend goes to the new one.
void WebProxy::init(engine::HttpClient* client, std::string base) {
    m_client = client;
    m_base = std::move(base);
}

bool WebProxy::send(std::unique_ptr<WebCommand> command, HttpMethod method) {
    return transmit({std::make_shared<WebRequestCounter>(std::move(command), kResends), method}, "send");
}

bool WebProxy::transmit(const Exchange& exchange, const char* step) {
    if (!m_client) {
        engine::log("WebProxy::onHttpResponse >>> 响应为空");
        // Answering from the queue and not right here keeps the callback from running before send
        // has returned. The lambda's copy of the exchange keeps the command alive until then.
        engine::MainQueue::post(guarded([exchange] { answer(exchange.command(), WebCommand::kFailedReply); }));
        return false;
    }
    engine::HttpRequest request = configureRequest(exchange.command(), exchange.method);
    engine::log("WebProxy::%s >>> URL=%s", step, request.url);
    engine::log("WebProxy::%s >>> Method=%s", step, exchange.method == HttpMethod::Post ? "POST" : "GET");
    if (!isPrivate(exchange.command())) engine::log("WebProxy::%s >>> Data=%s", step, request.body);
    // The exchange is captured by value because on the first send it is a temporary that ends with
    // this call.
    m_client->send(std::move(request), guarded([this, exchange](const engine::HttpResponse& response) {
                       onHttpResponse(exchange, response);
                   }));
    return true;
}

engine::HttpRequest WebProxy::configureRequest(const WebCommand& command, HttpMethod method) const {
    engine::HttpRequest request{.url = m_base + command.getActionURI(), .method = method};
    const std::string variables = command.getVariables().toURLEncodedString();
    // For the path /a and the variable x=1, a POST carries x=1 as its body and a GET asks for
    // /a?x=1. Without variables no question mark is added.
    if (method == HttpMethod::Post) {
        request.body = variables;
    } else if (!variables.empty()) {
        request.url += "?" + variables;
    }
    return request;
}

void WebProxy::onHttpResponse(const Exchange& exchange, const engine::HttpResponse& response) {
    WebCommand& command = exchange.command();
    engine::log("WebProxy::onHttpResponse >>> ActionURI=%s", command.getActionURI());
    engine::log("WebProxy::onHttpResponse >>> StatusCode=%ld", response.status);
    engine::log("WebProxy::onHttpResponse >>> Succeed=%s", response.succeeded ? "TRUE" : "FALSE");
    if (response.succeeded) return answer(command, response.body);

    engine::log("WebProxy::onHttpResponse >>> Reason=%s", response.error);
    const bool isSafeToResend = command.getResend() == Resend::Always || !response.mayHaveArrived;
    // retry comes last, so the counter drops only when a resend really follows.
    if (!isSafeToResend || !exchange.counter->retry()) return answer(command, WebCommand::kFailedReply);
    // Logs the resends still left: 1 at the first resend, 0 at the second.
    engine::log("WebProxy::onHttpResponse >>> Retry=%d", exchange.counter->getRetryCount());
    resend(exchange);
}
