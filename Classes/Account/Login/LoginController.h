#pragma once

#include "App/Framework/Controller.h"
#include "Net/Web/WebCallback.h"
#include "Shared/Records/AccountRecords.h"

// Logs the player in: first with the web server, then with the game server, and then it asks for everything that the
// hall shows. A login that is asked for while another is in flight is dropped.
class LoginController : public Controller {
public:
    static constexpr auto NAME = "LoginController";

    LoginController();

private:
    enum class Source { Typed, Remembered };

    void doAutoLogin();
    void doCommonLogin(const Credentials& credentials, Source source);
    void doGuestLogin();
    void executeLogin(const Credentials& credentials, Source source);

    void onLoginComplete(const LoginResult& reply);
    void onLoginFailed(const LoginResult& reply);
    void storeSession(const LoginResult& reply);
    void rememberAccount(const LoginResult& reply);

    void onConnetLoginFinish();
    static void onAfterLogin();
    static void checkRealNameOnLogin();

    void doCheckLogin();
    void onCheckLoginComplete(const WebResult& reply);

    bool m_isBusy = false;
    Credentials m_pending;
};
