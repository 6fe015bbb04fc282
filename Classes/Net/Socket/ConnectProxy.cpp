#include "Net/Socket/ConnectProxy.h"

#include <algorithm>

#include "Account/Model/RemoteModel.h"
#include "App/Config/Constants.h"
#include "App/Framework/AppModel.h"
#include "App/Framework/SceneStage.h"
#include "App/Model/UserModel.h"
#include "Engine/Core/Random.h"
#include "Net/Socket/Protocol/commonProtocol.pb.h"
#include "Net/Socket/Services/CommonService.h"
#include "Shared/Events/AccountEvents.h"
#include "Shared/Events/AttachedGameEvents.h"
#include "Shared/Events/ConnectionEvents.h"
#include "Shared/Events/ErrorEvents.h"
#include "Shared/Events/OnlineGameEvents.h"
#include "SideGames/Model/AttachedGameModel.h"
#include "Social/Model/HornModel.h"

namespace {

constexpr int kMostAttempts = 3;
constexpr float kConnectTimeLimit = 10;
constexpr float kHeartbeatInterval = 10;
constexpr float kSilenceUntilWarning = 10;
constexpr float kSilenceUntilReconnect = 20;
constexpr int kConnectionFailed = -11;
// The waits before a reconnect while lines keep being lost: none after the first loss, then doubling up to the longest,
// each shortened by up to a half at random so that clients cut off together do not come back together.
constexpr float kFirstBackOff = 1;
constexpr float kLongestBackOff = 30;
constexpr int kDoublingsToTheLongest = 5;
// A line that holds this long after its login ends a run of losses.
constexpr float kHealthyLineTime = 60;

void setOnline(bool online) {
    model<RemoteModel>().setIsOnline(online);
    model<HornModel>().updateBroadable(online);
}

float backOff(int linesLost) {
    if (linesLost == 0) return 0;
    const float doubled = kFirstBackOff * static_cast<float>(1 << std::min(linesLost - 1, kDoublingsToTheLongest));
    return std::min(doubled, kLongestBackOff) * engine::Random::real(0.5f, 1);
}

void closeGames() {
    dispatchEvent(NTF_CLOSE_GAME);
    dispatchEvent(NTF_CLOSE_ATTACHED_GAME);
}

// An attached game cannot take its session up again on a new connection.
bool mayReconnect() {
    return !model<AttachedGameModel>().isGameRunning();
}

}  // namespace

void ConnectProxy::Configure() {
    MsgService::Configure();
    socket().RegisterMsg<ACKIsTimeout>(MsgId::ACKIsTimeout, [this](const auto&) { OnIdleAck(); });
    socket().RegisterMsg<ACKUserLogin>(MsgId::ACKUserLogin, [this](const auto& answer) { OnACKUserLogin(answer); });
    socket().RegisterMsg<NTFMultipleLogin>(MsgId::NTFMultipleLogin, [this](const auto&) { OnNTFMultipleLogin(); });
    for (auto* service : m_services) service->Configure(*this);
}

void ConnectProxy::DoConnect() {
    m_isReconnecting = m_hasLoggedIn = false;
    engine::log("ConnectProxy::DoConnect");
    ConnectServer();
}

void ConnectProxy::CloseConnect() {
    engine::log("ConnectProxy::CloseConnect");
    m_isLinkAlive = false;
    EndConnectWait();
    dispatchEvent(NTF_CONNECT_BROKEN);
    setOnline(false);
    unTickAll();
    Close();
}

void ConnectProxy::CheckRetry() {
    if (!m_hasLoggedIn || !m_hasFailedUnseen) return;
    engine::log("ConnectProxy::CheckRetry >>> YES");
    m_isHallRetry = true;
    m_overlays.hideWaiting();
    DoConnect();
}

void ConnectProxy::Reconnect() {
    m_isReconnecting = true;
    engine::log("ConnectProxy::Reconnect");
    ConnectServer();
}

// The line had logged in. While the line is closed, the player sees the overlay of the reconnect to come.
void ConnectProxy::ReconnectAfterLoss() {
    const float wait = backOff(m_linesLostSoon++);
    if (wait == 0) return Reconnect();
    engine::log("ConnectProxy::ReconnectAfterLoss >>> lost=%d wait=%.1f", m_linesLostSoon, wait);
    CloseConnect();
    m_isReconnecting = true;
    ShowReconnecting(m_attempts + 1);
    tickOnce(&ConnectProxy::Reconnect, wait);
}

void ConnectProxy::OnLineHealthy() {
    m_linesLostSoon = 0;
}

void ConnectProxy::ConnectServer() {
    m_hasFailedUnseen = false;
    engine::log("ConnectProxy::ConnectServer >>> count=%d", ++m_attempts);
    CloseConnect();
    BeginConnectWait();

    const auto [host, port] = model<RemoteModel>().getConnInfo();
    engine::log("ConnectProxy::Connect:%s::%d", host, port);
    Connect(host, port);
}

void ConnectProxy::CheckConnect() {
    if (m_attempts >= kMostAttempts || !mayReconnect()) return ConnectFail();
    if (std::exchange(m_isLinkAlive, false)) return ReconnectAfterLoss();
    m_hasLoggedIn ? Reconnect() : DoConnect();
}

void ConnectProxy::ConnectFail() {
    engine::log("ConnectProxy::ConnectFail");
    ClearStandbyMsg();
    CloseConnect();
    m_attempts = m_linesLostSoon = 0;
    m_isReconnecting = m_isHallRetry = false;
    m_hasFailedUnseen = model<RemoteModel>().getIsOffline();
    if (m_hasFailedUnseen) return;

    // The games close first, since an attached game's screen goes with it, and the error shows on the screen after.
    closeGames();
    dispatchEvent(EVT_COMMON_ERROR, {kConnectionFailed, ""});
}

void ConnectProxy::BeginConnectWait() {
    EndConnectWait();
    ShowReconnecting(m_attempts);
    tickOnce(&ConnectProxy::OnConnectTimeout, kConnectTimeLimit);
}

void ConnectProxy::ShowReconnecting(int attempt) {
    if (!m_isReconnecting || model<RemoteModel>().getIsOffline()) return;
    m_overlays.hideWaiting();
    m_overlays.showConnecting(engine::format("当前网络有点坑，系统第%d次尝试重连中...", attempt));
}

void ConnectProxy::EndConnectWait() {
    unTick(&ConnectProxy::OnConnectTimeout);
    m_overlays.hideConnecting();
}

void ConnectProxy::OnConnectTimeout() {
    Close();
    OnServiceConnected(false);
}

void ConnectProxy::OnServiceConnected(bool ok) {
    engine::log("ConnectProxy::OnServiceConnected = %s", ok ? "true" : "false");
    MsgService::OnServiceConnected(ok);
    unTickAll();
    if (!ok) return CheckConnect();
    tick(&ConnectProxy::DoSendIdle, kHeartbeatInterval);
    DoUserLogin();
}

void ConnectProxy::OnServiceClosed() {
    engine::log("ConnectProxy::OnServiceClosed");
    CheckConnect();
}

void ConnectProxy::DoUserLogin() {
    const auto& remote = model<RemoteModel>();
    REQUserLogin request;
    request.set_user_id(static_cast<std::int64_t>(model<UserModel>().getMyUserId()));
    request.set_session_key(remote.getSession());
    request.set_client_version(std::atoi(LOGIC_VERSION_INTEGER));
    request.set_syncgame(remote.getOnlineState() == OnlineState::Ready ||
                         remote.getOnlineState() == OnlineState::Playing);
    SendMsg(&request, MsgId::REQUserLogin);
    engine::log("ConnectProxy::DoUserLogin >>> userid=%llu syncgame=%d", request.user_id(), request.syncgame());
}

void ConnectProxy::OnACKUserLogin(const ACKUserLogin& answer) {
    EndConnectWait();
    engine::log("ConnectProxy::OnACKUserLogin >>> result=%d", answer.result_id());
    m_isLinkAlive = answer.result_id() == 0;
    setOnline(m_isLinkAlive);
    if (!m_isLinkAlive) return ConnectFail();

    // Only a login ends the count, or a server that accepts and hangs up would be tried for ever.
    m_attempts = 0;
    m_hasLoggedIn = true;
    tickOnce(&ConnectProxy::OnLineHealthy, kHealthyLineTime);
    if (!std::exchange(m_isHallRetry, false) && !m_isReconnecting) dispatchEvent(NTF_LOGIN_FINISH);
    dispatchEvent(EVT_CHECK_INGAME);
}

void ConnectProxy::OnNTFMultipleLogin() {
    CloseConnect();
    closeGames();
    model<RemoteModel>().clearMatchInfo();
    changeScene(SCENE::Hall);
    dispatchEvent(NTF_LOGIN_MULTIPLE);
}

// A running timer keeps its time, so both count from the first heartbeat that is still unanswered.
void ConnectProxy::DoSendIdle() {
    engine::log("ConnectProxy::DoSendIdle");
    tickOnce(&ConnectProxy::OnIdleTimeout, kSilenceUntilReconnect);
    tickOnce(&ConnectProxy::OnIdleLost, kSilenceUntilWarning);
    SendMsg(nullptr, MsgId::REQHold);
}

void ConnectProxy::OnIdleAck() {
    engine::log("ConnectProxy::OnIdleAck");
    unTick(&ConnectProxy::OnIdleTimeout);
    unTick(&ConnectProxy::OnIdleLost);
}

void ConnectProxy::OnIdleLost() {
    engine::log("ConnectProxy::OnIdleLost");
    dispatchEvent(NTF_CONNECT_BAD);
}

void ConnectProxy::OnIdleTimeout() {
    engine::log("ConnectProxy::OnIdleTimeout");
    if (m_attempts >= kMostAttempts || !mayReconnect()) return ConnectFail();
    std::exchange(m_isLinkAlive, false) ? ReconnectAfterLoss() : DoConnect();
}
