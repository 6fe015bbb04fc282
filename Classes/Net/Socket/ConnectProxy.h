#pragma once

#include "Net/Socket/MsgService.h"

class ACKUserLogin;
class CommonService;

// The one link to the game server. It logs in, keeps a heartbeat, reconnects up to three times in a row, and tells the
// player when it has given up. A line that is lost soon after its login is opened again later each time.
class ConnectProxy : public MsgService, public engine::TimeTick {
public:
    // The overlays that the link shows and hides; the launch fills them in.
    struct Overlays {
        std::function<void(const std::string& text)> showConnecting = [](const std::string&) {};
        std::function<void()> hideConnecting = [] {};
        std::function<void()> hideWaiting = [] {};
    };

    explicit ConnectProxy(Overlays overlays) : m_overlays(std::move(overlays)) {}

    // Services are registered before Configure(), which configures them in that order.
    void Register(CommonService* service) { m_services.push_back(service); }
    void Configure() override;

    // Connects afresh to the address that the web login gave.
    void DoConnect();
    void CloseConnect();
    // Quietly connects again if the link failed while the player was playing offline.
    void CheckRetry();

private:
    void Reconnect();
    void ReconnectAfterLoss();
    void OnLineHealthy();
    void ConnectServer();
    void CheckConnect();
    void ConnectFail();
    void BeginConnectWait();
    void EndConnectWait();
    void ShowReconnecting(int attempt);
    void OnConnectTimeout();
    void OnServiceConnected(bool ok) override;
    void OnServiceClosed() override;

    void DoUserLogin();
    void OnACKUserLogin(const ACKUserLogin& answer);
    void OnNTFMultipleLogin();

    void DoSendIdle();
    void OnIdleAck();
    void OnIdleLost();
    void OnIdleTimeout();

    Overlays m_overlays;
    std::vector<CommonService*> m_services;
    int m_attempts = 0;
    // Lines lost in a row, each before it had held for a while after its login.
    int m_linesLostSoon = 0;
    bool m_isReconnecting = false;
    bool m_isLinkAlive = false;
    bool m_hasLoggedIn = false;
    bool m_hasFailedUnseen = false;
    bool m_isHallRetry = false;
};
