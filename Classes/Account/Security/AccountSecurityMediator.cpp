#include "Account/Security/AccountSecurityMediator.h"

#include "Account/Model/RealNameModel.h"
#include "Account/Model/RemoteModel.h"
#include "Account/Security/AccountSecurityDialog.h"
#include "Account/Security/CertificationDialog.h"
#include "Account/Security/ContactDialogs.h"
#include "Account/Security/PasswordDialogs.h"
#include "App/Model/UserModel.h"
#include "Shared/Events/SecurityEvents.h"

namespace {

// Null for the two password dialogs, which have notifications of their own.
RefPtr<Node> createDialog(SecurityDialog kind) {
    const QYUSERINFO me = model<UserModel>().getMyUserInfo();
    const QYREALNAMEINFO realName = model<RealNameModel>().getRealNameInfo();
    switch (kind) {
        case SecurityDialog::Overview:
            return make<AccountSecurityDialog>(me, model<RemoteModel>().getIsGuest(), realName);
        case SecurityDialog::Certification: return make<CertificationDialog>(realName, QYEVENTINFO{});
        case SecurityDialog::BindPhone: return make<BindPhoneDialog>(me.accountName);
        case SecurityDialog::UnbindPhone: return make<UnbindPhoneDialog>(me.mobile);
        case SecurityDialog::BindEmail: return make<BindEmailDialog>(me.accountName);
        case SecurityDialog::UnbindEmail: return make<UnbindEmailDialog>(me.email);
        case SecurityDialog::PhoneVerify: return make<PhoneVerifyDialog>();
        case SecurityDialog::EmailVerify: return make<EmailVerifyDialog>();
        default: return nullptr;
    }
}

}  // namespace

AccountSecurityMediator::AccountSecurityMediator() : Mediator(NAME) {
    on(NTF_ACCOUNT_SECURITY_SHOW, &AccountSecurityMediator::onShowDialog);
    on(NTF_ACCOUNT_SECURITY_REMOVE, &AccountSecurityMediator::onRemoveDialog);
    on(NTF_RESET_PWD_SHOW, &AccountSecurityMediator::onShowResetPwd);
    on(NTF_RESET_PWD_REMOVE, [this] { m_dialogs.erase(SecurityDialog::ResetPassword); });
    on(NTF_CODE_COUNT_DOWN_START, &AccountSecurityMediator::onCountDownStart);
    on(NTF_CODE_COUNT_DOWN_STOP, &AccountSecurityMediator::onCountDownStop);
    on(NTF_CHOOSE_RESETPWD_DIALOG, &AccountSecurityMediator::onChooseResetPwdDialog);
    on(NTF_REAL_NAME_TIP, &AccountSecurityMediator::onRealNameTip);
}

void AccountSecurityMediator::onShowDialog(SecurityDialog kind) {
    if (const auto dialog = createDialog(kind)) m_dialogs[kind].show(LAYER::Dialogs, dialog);
}

void AccountSecurityMediator::onRemoveDialog(SecurityDialog kind) {
    if (kind != SecurityDialog::ModeSelect && kind != SecurityDialog::ResetPassword) m_dialogs.erase(kind);
}

void AccountSecurityMediator::onShowResetPwd(const PasswordResetForm& form) {
    m_dialogs[SecurityDialog::ResetPassword].show(LAYER::Dialogs, make<ResetPasswordDialog>(form));
}

void AccountSecurityMediator::onCountDownStart(SecurityDialog kind) {
    if (auto* form = dynamic_cast<CodeForm*>(m_dialogs[kind].get())) form->onVerifyCodeCountDownStart();
}

void AccountSecurityMediator::onCountDownStop(SecurityDialog kind) {
    if (auto* form = dynamic_cast<CodeForm*>(m_dialogs[kind].get())) form->onVerifyCodeCountDownStop();
}

void AccountSecurityMediator::onChooseResetPwdDialog(const ResetModeChoice& choice) {
    auto& slot = m_dialogs[SecurityDialog::ModeSelect];
    slot.remove();
    if (choice.show) slot.show(LAYER::Dialogs, make<ModeSelectDialog>(choice.position));
}

void AccountSecurityMediator::onRealNameTip(const QYEVENTINFO& resume) {
    const auto dialog = make<CertificationDialog>(model<RealNameModel>().getRealNameInfo(), resume);
    m_dialogs[SecurityDialog::Certification].show(LAYER::RealName, dialog);
}
