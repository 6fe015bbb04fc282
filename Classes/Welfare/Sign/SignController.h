#pragma once

#include "App/Framework/Controller.h"
#include "Net/Web/WebCallback.h"

// Fetches the month's sign-in sheet, signs today or a missed day, and hands out what that grants.
class SignController : public Controller {
public:
    static constexpr auto NAME = "SignController";

    SignController();

private:
    void doGetSingInfo();
    void onGetSignInfoComplete(const SignInfoResult& reply, bool showedWaiting);
    void doSign();
    void onSignComplete(const SignResult& reply);
    void doResign();
    void onResignComplete(const ResignResult& reply);
};
