#pragma once

#include <optional>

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

    // One of the four changes of a bound phone number or e-mail address.
    struct Binding;

private:
    // What a bind's reply gives: the contact as bound and the seconds until it may be unbound.
    struct BindingReply {
        std::string contact;
        std::optional<std::int64_t> unbindWait;
    };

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
    template <class Reply>
    WebCallback<Reply> whenBindingAnswered(const Binding& binding, const std::string& contact);
    void onBindingComplete(const Binding& binding, const std::string& asked, const WebResult& reply,
                           const BindingReply& bound);
    void findOutWhetherBound(const Binding& binding, const std::string& contact, const WebResult& lost);

    void doFindPwdVerify(RESET_PASSWORD_METHOD method, const PasswordResetCheck& check);
    void onFindPwdVerifyComplete(RESET_PASSWORD_METHOD method, const ResetCheckResult& reply);
    void doFindPwd(RESET_PASSWORD_METHOD method, const PasswordReset& reset);
    void onFindPwdComplete(const WebResult& reply);
    void findOutWhetherReset(const WebResult& lost);
    void onResetDone();

    void doGetRealNameInfo();
    void onGetRealNameInfoComplete(const RealNameResult& reply);
    void doRealName(const RealNameSubmission& submission);
    void onRealNameComplete(const RealNameResult& reply);

    Reset m_reset;
};
