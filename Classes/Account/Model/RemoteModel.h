#pragma once

#include "App/Framework/Model.h"
#include "Shared/Records/AccountRecords.h"

#include <string>
#include <utility>

// The player's link to the servers: the login, the game server's address and the place at an online table.
class RemoteModel : public Model {
public:
    static constexpr auto NAME = "RemoteModel";

    void reset() override { m_state = {}; }

    // Whether the socket login is accepted and the connection is up.
    bool getIsOnline() const { return m_state.online; }
    void setIsOnline(bool online) { m_state.online = online; }

    // Whether a game against robots is running; the player may be online meanwhile.
    bool getIsOffline() const { return m_state.offline; }
    void setIsOffline(bool offline) { m_state.offline = offline; }

    bool getIsGuest() const { return m_state.guest; }
    void setIsGuest(bool guest) { m_state.guest = guest; }

    std::string getSession() const { return m_state.session; }
    void setSession(std::string session) { m_state.session = std::move(session); }

    PKCONNINFO getConnInfo() const { return m_state.connInfo; }
    void setConnInfo(PKCONNINFO info) { m_state.connInfo = std::move(info); }

    PKMATCHINFO getMatchInfo() const { return m_state.matchInfo; }
    void setMatchInfo(PKMATCHINFO info) { m_state.matchInfo = info; }

    OnlineState getOnlineState() const { return m_state.onlineState; }
    void setOnlineState(OnlineState state) { m_state.onlineState = state; }

    // Forgets the private table and the online state.
    void clearMatchInfo();

    // Asks whether the web login is still valid.
    void checkLogin();

private:
    struct State {
        bool online = false;
        bool offline = false;
        bool guest = false;
        std::string session;
        PKCONNINFO connInfo;
        PKMATCHINFO matchInfo;
        OnlineState onlineState = OnlineState::None;
    };

    State m_state;
};
