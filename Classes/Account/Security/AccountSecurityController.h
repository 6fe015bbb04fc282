#pragma once

#include "App/Framework/Controller.h"
#include "Net/Web/WebCallback.h"
#include "Shared/Records/SecurityRecords.h"

struct ResetCheckResult;

// Binds and unbinds the phone number and the e-mail address, resets the password through either, and submits the
// real-name certification. No password or verification code reaches the log.
class AccountSecurityController : public Controller {
public:
    static constexpr auto NAME = "AccountSecurityController";

    AccountSecurityController();

    static std::string realNameStatusInfo();

private:
    // One password reset, from the check of its code until it succeeds or another begins.
    struct Reset {
        std::string password;
        std::string accountName;
        bool isChange = false;
    };

    template <class Request>
    void onCodeRequest(Event<std::string> event, Request request, std::vector<SecurityDialog> dialogs);

    void doBindPhone(const ContactCode& entry);
    void doUnbindPhone(const ContactCode& entry);
    void doBindEmail(const ContactCode& entry);
    void doUnbindEmail(const ContactCode& entry);

    void doFindPwdVerify(RESET_PASSWORD_METHOD method, const PasswordResetCheck& check);
    void onFindPwdVerifyComplete(RESET_PASSWORD_METHOD method, const ResetCheckResult& reply);
    void doFindPwd(RESET_PASSWORD_METHOD method, const PasswordReset& reset);
    void onFindPwdComplete(const WebResult& reply);

    void doGetRealNameInfo();
    void onGetRealNameInfoComplete(const RealNameResult& reply);
    void doRealName(const RealNameSubmission& submission);
    void onRealNameComplete(const RealNameResult& reply);

    Reset m_reset;
};
