#include "Account/Security/AccountSecurityController.h"

#include <type_traits>

#include "Account/Model/RealNameModel.h"
#include "Account/Model/RemoteModel.h"
#include "App/Model/UserModel.h"
#include "LocalStorage/Model/LocalStorageModel.h"
#include "Net/Web/Results/AccountResults.h"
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

// A wait that is not known leaves the one that was stored.
void storePhone(const std::string& number, std::optional<std::int64_t> unbindWait) {
    model<UserModel>().updateMyMobileNum(number);
    if (unbindWait) model<UserModel>().setUnbindPhoneTime(*unbindWait);
}

void storeEmail(const std::string& address, std::optional<std::int64_t> unbindWait) {
    model<UserModel>().updateMyEmail(address);
    if (unbindWait) model<UserModel>().setUnbindEmailTime(*unbindWait);
}

}  // namespace

struct AccountSecurityController::Binding {
    SecurityDialog dialog;
    const char* successText;
    void (*store)(const std::string& contact, std::optional<std::int64_t> unbindWait);
    // The refusals that the player can put right; any other closes the dialog.
    std::vector<int> retryCodes;
    // Where the server's record of the player shows the contact.
    std::string MyContactsResult::*bound;
    bool isUnbinding;
};

namespace {

using Binding = AccountSecurityController::Binding;

const Binding kBindPhone{
    SecurityDialog::BindPhone, "手机号绑定成功！", storePhone, {1321, 1322}, &MyContactsResult::mobile, false};
const Binding kUnbindPhone{
    SecurityDialog::UnbindPhone, "手机号解绑成功！", storePhone, {1342}, &MyContactsResult::mobile, true};
const Binding kBindEmail{
    SecurityDialog::BindEmail, "邮箱绑定成功！", storeEmail, {1382, 1384}, &MyContactsResult::email, false};
const Binding kUnbindEmail{
    SecurityDialog::UnbindEmail, "邮箱解绑成功！", storeEmail, {1402}, &MyContactsResult::email, true};

void onBindingDone(const Binding& binding, const std::string& contact, std::optional<std::int64_t> unbindWait) {
    binding.store(binding.isUnbinding ? "" : contact, binding.isUnbinding ? 0 : unbindWait);
    toast(binding.successText);
    dispatchEvent(NTF_ACCOUNT_SECURITY_REMOVE, binding.dialog);
    dispatchEvent(NTF_ACCOUNT_CHAGE_UPDATE);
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

template <class Reply>
WebCallback<Reply> AccountSecurityController::whenBindingAnswered(const Binding& binding, const std::string& contact) {
    return guarded([this, &binding, contact](const Reply& reply) {
        if constexpr (std::is_base_of_v<BindResult, Reply>) {
            onBindingComplete(binding, contact, reply, {reply.contact, reply.time});
        } else {
            onBindingComplete(binding, contact, reply, {});
        }
    });
}

void AccountSecurityController::doBindPhone(const ContactCode& entry) {
    beginRequest(__func__);
    app->web->doBindPhone(entry.contact, entry.code,
                          whenBindingAnswered<MobileBindValidateResult>(kBindPhone, entry.contact));
}

void AccountSecurityController::doUnbindPhone(const ContactCode& entry) {
    beginRequest(__func__);
    app->web->doUnbindPhone(entry.contact, entry.code,
                            whenBindingAnswered<MobileUnBindValidateResult>(kUnbindPhone, entry.contact));
}

void AccountSecurityController::doBindEmail(const ContactCode& entry) {
    beginRequest(__func__);
    app->web->doBindEmail(entry.contact, entry.code,
                          whenBindingAnswered<EmailBindValidateResult>(kBindEmail, entry.contact));
}

void AccountSecurityController::doUnbindEmail(const ContactCode& entry) {
    beginRequest(__func__);
    app->web->doUnbindEmail(entry.contact, entry.code,
                            whenBindingAnswered<EmailUnbindValidateResult>(kUnbindEmail, entry.contact));
}

// `asked` is the phone number or address that the request named; a bind's reply names it again, with the wait.
void AccountSecurityController::onBindingComplete(const Binding& binding, const std::string& asked,
                                                  const WebResult& reply, const BindingReply& bound) {
    if (reply.code == WebResult::kRequestFailed) return findOutWhetherBound(binding, asked, reply);
    if (accept(__func__, reply)) {
        onBindingDone(binding, bound.contact, bound.unbindWait);
    } else if (reply.code > 0 && std::ranges::count(binding.retryCodes, reply.code) == 0) {
        dispatchEvent(NTF_ACCOUNT_SECURITY_REMOVE, binding.dialog);
    }
}

// Without its answer the change may have been made all the same, so the player's record on the server tells. Until it
// does, the player waits; a record that cannot be had leaves the failure as it was.
void AccountSecurityController::findOutWhetherBound(const Binding& binding, const std::string& contact,
                                                    const WebResult& lost) {
    engine::log("AccountSecurityController::%s >>>", __func__);
    const UserId me = model<UserModel>().getMyUserId();
    app->web->doGetMyContacts(
        me, guarded([&binding, contact, lost, me](const MyContactsResult& record) {
            const std::string expected = binding.isUnbinding ? "" : contact;
            const bool isDone = record.code == 0 && record.userId == me && record.*binding.bound == expected;
            engine::log("AccountSecurityController::findOutWhetherBound >>>[code=%d, done=%d]", record.code, isDone);
            if (!isDone) return (void)acceptReply(lost);
            hideWaiting();
            onBindingDone(binding, contact, std::nullopt);
        }));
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
    if (reply.code == WebResult::kRequestFailed) return findOutWhetherReset(reply);
    if (!accept(__func__, reply)) return;
    onResetDone();
}

// Without its answer the password may have been replaced all the same, and only a login with the new one tells. That
// login is tried only where it takes no other account's place: for the account that is logged in, whose session it
// renews, or before any login. Elsewhere, and when the login fails, the failure stands as it was, and the reset, still
// held, may be tried again.
void AccountSecurityController::findOutWhetherReset(const WebResult& lost) {
    const bool isOnline = model<RemoteModel>().getIsOnline();
    const bool isMine = model<UserModel>().getMyUserInfo().accountName == m_reset.accountName;
    engine::log("AccountSecurityController::%s >>>[online=%d, mine=%d]", __func__, isOnline, isMine);
    if (m_reset.accountName.empty() || (isOnline && !isMine)) return (void)acceptReply(lost);
    app->web->doCommonLogin(m_reset.accountName, m_reset.password,
                            guarded([this, lost, isOnline](const LoginResult& login) {
                                engine::log("AccountSecurityController::findOutWhetherReset >>>[code=%d]", login.code);
                                if (login.code != 0) return (void)acceptReply(lost);
                                if (isOnline) model<RemoteModel>().setSession(login.sessionKey);
                                hideWaiting();
                                onResetDone();
                            }));
}

void AccountSecurityController::onResetDone() {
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
