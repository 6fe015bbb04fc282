/*
 * Sets up the shared HTTP client and points the proxy at the current server host, at start and
 * again on NTF_SERVER_HOST_CHANGED.
 */
#include "Net/Web/WebManager.h"

#include "LocalStorage/Developer.h"
#include "Net/Web/WebProxy.h"

namespace {

constexpr int kConnectTimeout = 5;
constexpr int kTransferTimeout = 20;
constexpr int kDnsCacheLifetime = 86400;

}  // namespace

WebManager::WebManager() : m_proxy(make<WebProxy>()) {}

void WebManager::initialize(std::string deviceId) {
    m_deviceId = std::move(deviceId);
    engine::HttpClient* client = engine::HttpClient::getInstance();
    client->setConnectTimeout(kConnectTimeout);
    client->setTransferTimeout(kTransferTimeout);
    client->setDnsCacheLifetime(kDnsCacheLifetime);
    client->enableCookies();
    addEventListener(NTF_SERVER_HOST_CHANGED, [this] { reset(); });
    // Gives the proxy its client. Until this has run, the proxy answers commands with
    // kFailedReply.
    reset();
}

void WebManager::reset() {
    m_proxy->init(engine::HttpClient::getInstance(), developer::getServerHost());
}
