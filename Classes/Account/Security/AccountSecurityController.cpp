#include "Account/Security/AccountSecurityController.h"

#include "Account/Model/RealNameModel.h"
#include "Account/Model/RemoteModel.h"
#include "App/Model/UserModel.h"
#include "LocalStorage/Model/LocalStorageModel.h"
#include "Net/Web/Results/SecurityResults.h"
#include "Net/Web/WebManager.h"
#include "Shared/Events/AccountEvents.h"
#include "Shared/Events/SecurityEvents.h"
#include "UI/Flow/Replies.h"

namespace {

using Method = RESET_PASSWORD_METHOD;

void beginRequest(std::string_view operation) {
    engine::log("AccountSecurityController::%s >>>", operation);
    showWaiting();
}

bool accept(std::string_view operation, const WebResult& reply, const ReplyOptions& options = {}) {
    engine::log("AccountSecurityController::%s >>>[code=%d]", operation, reply.code);
    return acceptReply(reply, options);
}

void storePhone(const std::string& number, std::int64_t unbindWait) {
    model<UserModel>().updateMyMobileNum(number);
    model<UserModel>().setUnbindPhoneTime(unbindWait);
}

void storeEmail(const std::string& address, std::int64_t unbindWait) {
    model<UserModel>().updateMyEmail(address);
    model<UserModel>().setUnbindEmailTime(unbindWait);
}

struct Binding {
    SecurityDialog dialog;
    const char* successText;
    void (*store)(const std::string& contact, std::int64_t unbindWait);
    // The refusals that the player can put right; any other closes the dialog.
    std::vector<int> retryCodes;
};

const Binding kBindPhone{SecurityDialog::BindPhone, "手机号绑定成功！", storePhone, {1321, 1322}};
const Binding kUnbindPhone{SecurityDialog::UnbindPhone, "手机号解绑成功！", storePhone, {1342}};
const Binding kBindEmail{SecurityDialog::BindEmail, "邮箱绑定成功！", storeEmail, {1382, 1384}};
const Binding kUnbindEmail{SecurityDialog::UnbindEmail, "邮箱解绑成功！", storeEmail, {1402}};

void onBindingComplete(const Binding& binding, const WebResult& reply, const std::string& contact = {},
                       std::int64_t unbindWait = 0) {
    if (accept(__func__, reply)) {
        binding.store(contact, unbindWait);
        toast(binding.successText);
        dispatchEvent(NTF_ACCOUNT_SECURITY_REMOVE, binding.dialog);
        dispatchEvent(NTF_ACCOUNT_CHAGE_UPDATE);
    } else if (reply.code > 0 && std::ranges::count(binding.retryCodes, reply.code) == 0) {
        dispatchEvent(NTF_ACCOUNT_SECURITY_REMOVE, binding.dialog);
    }
}

auto whenBound(const Binding& binding) {
    return [&binding](const BindResult& reply) { onBindingComplete(binding, reply, reply.contact, reply.time); };
}

auto whenUnbound(const Binding& binding) {
    return [&binding](const WebResult& reply) { onBindingComplete(binding, reply); };
}

void onCodeComplete(const WebResult& reply, const std::vector<SecurityDialog>& dialogs) {
    const bool isSent = accept(__func__, reply);
    if (isSent) toast("验证码已发送，请注意查收");
    for (const auto dialog : dialogs)
        dispatchEvent(isSent ? NTF_CODE_COUNT_DOWN_START : NTF_CODE_COUNT_DOWN_STOP, dialog);
}

void announceCertification() {
    if (model<RealNameModel>().isRealName()) dispatchEvent(NTF_ACCOUNT_CHAGE_UPDATE);
}

}  // namespace

// `dialogs` are those that may have asked for the code.
template <class Request>
void AccountSecurityController::onCodeRequest(Event<std::string> event, Request request,
                                              std::vector<SecurityDialog> dialogs) {
    on(event, [this, event, request, dialogs](const std::string& contact) {
        beginRequest(event.name);
        (app->web->*request)(contact, guarded([dialogs](const WebResult& reply) { onCodeComplete(reply, dialogs); }));
    });
}

AccountSecurityController::AccountSecurityController() : Controller(NAME) {
    using enum SecurityDialog;
    on(EVT_BIND_PHONE, &AccountSecurityController::doBindPhone);
    onCodeRequest(EVT_BIND_PHONE_CODE, &WebManager::doGetBindPhoneCode, {BindPhone});
    on(EVT_UNBIND_PHONE, &AccountSecurityController::doUnbindPhone);
    onCodeRequest(EVT_UNBIND_PHONE_CODE, &WebManager::doGetUnbindPhoneCode, {UnbindPhone});
    on(EVT_BIND_EMAIL, &AccountSecurityController::doBindEmail);
    onCodeRequest(EVT_BIND_EMAIL_CODE, &WebManager::doGetBindEmailCode, {BindEmail});
    on(EVT_UNBIND_EMAIL, &AccountSecurityController::doUnbindEmail);
    onCodeRequest(EVT_UNBIND_EMAIL_CODE, &WebManager::doGetUnbindEmailCode, {UnbindEmail});

    onCodeRequest(EVT_PHONE_RESETPWD_CODE, &WebManager::doGetPhoneFindPwdCode, {PhoneVerify, ResetPassword});
    on(EVT_PHONE_RESETPWD_VERIFY, [this](const PasswordResetCheck& check) { doFindPwdVerify(Method::Phone, check); });
    on(EVT_PHONE_RESETPWD, [this](const PasswordReset& reset) { doFindPwd(Method::Phone, reset); });
    onCodeRequest(EVT_EMAIL_RESETPWD_CODE, &WebManager::doGetEmailFindPwdCode, {EmailVerify, ResetPassword});
    on(EVT_EMAIL_RESETPWD_VERIFY, [this](const PasswordResetCheck& check) { doFindPwdVerify(Method::Email, check); });
    on(EVT_EMAIL_RESETPWD, [this](const PasswordReset& reset) { doFindPwd(Method::Email, reset); });

    on(EVT_REAL_NAME, &AccountSecurityController::doRealName);
    on(EVT_REAL_NAME_INFO, &AccountSecurityController::doGetRealNameInfo);
}

void AccountSecurityController::doBindPhone(const ContactCode& entry) {
    beginRequest(__func__);
    app->web->doBindPhone(entry.contact, entry.code, guarded(whenBound(kBindPhone)));
}

void AccountSecurityController::doUnbindPhone(const ContactCode& entry) {
    beginRequest(__func__);
    app->web->doUnbindPhone(entry.contact, entry.code, guarded(whenUnbound(kUnbindPhone)));
}

void AccountSecurityController::doBindEmail(const ContactCode& entry) {
    beginRequest(__func__);
    app->web->doBindEmail(entry.contact, entry.code, guarded(whenBound(kBindEmail)));
}

void AccountSecurityController::doUnbindEmail(const ContactCode& entry) {
    beginRequest(__func__);
    app->web->doUnbindEmail(entry.contact, entry.code, guarded(whenUnbound(kUnbindEmail)));
}

void AccountSecurityController::doFindPwdVerify(Method method, const PasswordResetCheck& check) {
    m_reset = {.password = check.newpwd, .isChange = check.resetpwd};
    beginRequest(__func__);
    const auto done =
        guarded([this, method](const ResetCheckResult& reply) { onFindPwdVerifyComplete(method, reply); });
    if (method == Method::Phone) {
        app->web->doPhoneFindPwdVerify(check.contact, check.code, done);
    } else {
        app->web->doEmailFindPwdVerify(check.contact, check.code, done);
    }
}

void AccountSecurityController::onFindPwdVerifyComplete(Method method, const ResetCheckResult& reply) {
    if (!accept(__func__, reply, {.keepsWaiting = m_reset.isChange})) return;
    m_reset.accountName = reply.user;
    const auto authcode = std::to_string(reply.authcode);
    if (m_reset.isChange) return doFindPwd(method, {reply.contact, reply.user, authcode, m_reset.password});

    const bool isByPhone = method == Method::Phone;
    PasswordResetForm form{.method = method, .user = reply.user, .authcode = authcode};
    (isByPhone ? form.phone : form.email) = reply.contact;
    dispatchEvent(NTF_RESET_PWD_SHOW, form);
    dispatchEvent(NTF_ACCOUNT_SECURITY_REMOVE, isByPhone ? SecurityDialog::PhoneVerify : SecurityDialog::EmailVerify);
}

void AccountSecurityController::doFindPwd(Method method, const PasswordReset& reset) {
    if (!m_reset.isChange) beginRequest(__func__);
    m_reset.password = reset.newpwd;
    const auto done = guarded(&AccountSecurityController::onFindPwdComplete);
    if (method == Method::Phone) {
        app->web->doPhoneFindPwd(reset.contact, reset.user, reset.newpwd, reset.authcode, done);
    } else {
        app->web->doEmailFindPwd(reset.contact, reset.newpwd, reset.authcode, done);
    }
}

void AccountSecurityController::onFindPwdComplete(const WebResult& reply) {
    if (!accept(__func__, reply)) return;
    const Reset reset = std::exchange(m_reset, {});
    const bool isLoggedInAccount =
        model<RemoteModel>().getIsOnline() && model<UserModel>().getMyUserInfo().accountName == reset.accountName;
    if (reset.isChange || isLoggedInAccount) {
        model<LocalStorageModel>().setRecordLogin(reset.accountName, reset.password);
        model<LocalStorageModel>().refreshRecordAccount(reset.accountName, reset.password);
    }
    toast(reset.isChange ? "密码修改成功" : "密码重置成功");
    dispatchEvent(NTF_RESET_PWD_REMOVE);
}

void AccountSecurityController::doGetRealNameInfo() {
    beginRequest(__func__);
    app->web->doGetRealNameInfo(guarded(&AccountSecurityController::onGetRealNameInfoComplete));
}

void AccountSecurityController::onGetRealNameInfoComplete(const RealNameResult& reply) {
    if (!accept(__func__, reply)) return;
    model<RealNameModel>().setRealNameInfo(reply.info);
    dispatchEvent(NTF_ACCOUNT_SECURITY_SHOW, SecurityDialog::Overview);
    announceCertification();
}

void AccountSecurityController::doRealName(const RealNameSubmission& submission) {
    beginRequest(__func__);
    app->web->doRealName(submission.id, submission.name, guarded(&AccountSecurityController::onRealNameComplete));
}

void AccountSecurityController::onRealNameComplete(const RealNameResult& reply) {
    if (!accept(__func__, reply)) return;
    model<RealNameModel>().setRealNameInfo(reply.info);
    toast("实名信息提交成功");
    dispatchEvent(NTF_ACCOUNT_SECURITY_REMOVE, SecurityDialog::Certification);
    announceCertification();
}

std::string AccountSecurityController::realNameStatusInfo() {
    const QYREALNAMEINFO info = model<RealNameModel>().getRealNameInfo();
    switch (info.status) {
        case RealNameStatus::UnderReview: return "实名认证中, " + info.desc;
        case RealNameStatus::Certified: return "已实名认证！";
        case RealNameStatus::Rejected: return "实名认证失败！（" + info.desc + "）";
        default: return {};
    }
}
