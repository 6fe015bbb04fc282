#pragma once

#include <cstdint>

#include "App/Model/OnlineParams.h"
#include "Engine/Core/Singleton.h"

namespace engine {
struct HttpResponse;
}

// Fetches the operator's variables from the update server and caches them in the settings.
class AppOnlineVars : public engine::Singleton<AppOnlineVars> {
public:
    void doInit(int gameId, const std::string& channel, AppOnlineVarsDelegate* delegate);
    // Unless forced, it asks at most once in 900 seconds.
    void doCheckVars(bool force);
    std::string doReadVar(const std::string& name) const;

private:
    void doSendCheckRequest();
    void onHttpResponse(const engine::HttpResponse& response);
    void doReloadVars(int version, const std::string& json);

    int m_gameId = 0;
    std::string m_channel;
    AppOnlineVarsDelegate* m_delegate = nullptr;
    int m_version = 0;
    AppOnlineVarsDelegate::Variables m_variables;
    bool m_isInFlight = false;
    std::int64_t m_lastSuccess = 0;
};
