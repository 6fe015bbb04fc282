#include "Net/Web/AppOnlineVars.h"

#include "App/Config/Deployment.h"
#include "App/Util/Base64.h"
#include "App/Util/Json.h"
#include "App/Util/Url.h"
#include "Engine/Core/Clock.h"
#include "Engine/Services/HttpClient.h"
#include "LocalStorage/Setting.h"

namespace {

constexpr int kSecondsBetweenChecks = 900;
constexpr int kChanged = 0;
constexpr int kUnchanged = 1;

const Setting<int> cachedVersion{"apponlinevars_version"};
const Setting<std::string> cachedData{"apponlinevars_data"};

}  // namespace

void AppOnlineVars::doInit(int gameId, const std::string& channel, AppOnlineVarsDelegate* delegate) {
    m_gameId = gameId;
    m_channel = channel;
    m_delegate = delegate;
    doReloadVars(cachedVersion.get(), cachedData.get());
}

void AppOnlineVars::doCheckVars(bool force) {
    if (m_gameId == 0 || m_isInFlight) return;
    if (!force && engine::Clock::wallTime() - m_lastSuccess < kSecondsBetweenChecks) return;
    m_isInFlight = true;
    doSendCheckRequest();
}

std::string AppOnlineVars::doReadVar(const std::string& name) const {
    const auto found = m_variables.find(name);
    return found == m_variables.end() ? "" : found->second;
}

void AppOnlineVars::doSendCheckRequest() {
    const auto query = util::url::encodeQuery(
        {{"gameid", std::to_string(m_gameId)}, {"channel", m_channel}, {"version", std::to_string(m_version)}});
    engine::HttpClient::getInstance()->sendImmediate(
        {.url = config::deployment().updateHost + "/onlinevars/check?" + query},
        [this](const engine::HttpResponse& response) { onHttpResponse(response); });
}

void AppOnlineVars::onHttpResponse(const engine::HttpResponse& response) {
    m_isInFlight = false;
    if (!response.succeeded) return m_delegate->onCheckVarsError("响应状态异常");
    if (response.body.empty()) return m_delegate->onCheckVarsError("响应数据为空");
    const auto reply = util::Json::parse(response.body);
    if (!reply) return m_delegate->onCheckVarsError("响应数据解析错误");
    const int code = (*reply)["code"].asInt(-1);
    if (code != kChanged && code != kUnchanged) return m_delegate->onCheckVarsFailed(code);

    m_lastSuccess = engine::Clock::wallTime();
    if (code == kChanged) {
        // The data goes first: a version without its data would never be fetched again.
        cachedData.set(util::base64::decode((*reply)["data"].asString()));
        cachedVersion.set((*reply)["version"].asInt());
        doReloadVars(cachedVersion.get(), cachedData.get());
    }
    m_delegate->onCheckVarsFinish(code == kChanged, m_variables);
}

void AppOnlineVars::doReloadVars(int version, const std::string& json) {
    m_version = version;
    m_variables.clear();
    for (const auto& variable : util::Json::parse(json).value_or(util::Json()).elements()) {
        m_variables.try_emplace(variable["name"].asString(), variable["value"].asString());
    }
}
