/*
 * Lists the account dialogs as gallery pages, each a dialog class with the sample arguments it is
 * constructed from. Nothing is shown while the list is built: page() stores the arguments in a
 * closure, which makes the dialog and adds it to the dialogs layer once a game stands in the empty
 * scene.
 */
#include "Account/Login/LoginDialog.h"
#include "Account/Login/SignUpDialogs.h"
#include "Account/Login/SwitchAccountDialog.h"
#include "Account/Security/AccountSecurityDialog.h"
#include "Account/Security/CertificationDialog.h"
#include "Account/Security/ContactDialogs.h"
#include "Account/Security/PasswordDialogs.h"
#include "App/Model/UserModel.h"
#include "Tools/Drive/Gallery.h"

namespace {

using Accounts = std::vector<QYACCOUNTINFO>;

// The samples must stay above the list of pages: globals of one file are constructed in order, and
// the list reads these while it is built.
const QYUSERINFO kUser{.accountName = "abc123", .email = "mayou@example.com", .mobile = "13800000000"};
const Accounts kAccounts{
    {"abc123", "", "麻友", 100001}, {"xiangjiang88", "", "湘江一枝花", 100002}, {"yuelu2024", "", "岳麓山人", 100003}};

// The same details for each status, so that pages made from it differ by the status alone.
QYREALNAMEINFO record(RealNameStatus status) {
    return {status, "430100190001010012", "张三", "信息不符", "2024-03-05 10:00:00"};
}

PasswordResetForm resetForm(ResetPosition position) {
    return {position, RESET_PASSWORD_METHOD::Phone, kUser.accountName, kUser.mobile};
}

template <class Dialog, class... Arguments>
GalleryPage page(const std::string& name, Arguments... arguments) {
    // Copies the arguments, as the closure runs long after this call has returned and may be
    // opened more than once.
    const auto open = [=](Driver&) {
        // The player is the last sample account, 100003, so the switch page lists the current
        // account among the others. kAccounts must not be empty, even for the page that passes an
        // empty list to its dialog.
        model<UserModel>().setMyUserId(kAccounts.back().userId);
        model<UserModel>().setUnbindEmailTime(200'000);
        appView->addTo(LAYER::Dialogs, make<Dialog>(arguments...));
    };
    return {"account-" + name, open, GalleryPage::Start::EmptyScene};
}

// The names get their prefix from page(), so "login" is listed as "account-login".
const GalleryPages pages{
    page<LoginDialog>("login"),
    page<RegistDialog>("register"),
    page<UpgradeDialog>("upgrade"),
    page<SwitchAccountDialog>("switch", kAccounts),
    page<SwitchAccountDialog>("switch-empty", Accounts{}),
    page<AccountSecurityDialog>("security-guest", QYUSERINFO{}, true, QYREALNAMEINFO{}),
    page<AccountSecurityDialog>("security-review", kUser, false, record(RealNameStatus::UnderReview)),
    page<AccountSecurityDialog>("security-certified", kUser, false, record(RealNameStatus::Certified)),
    page<AccountSecurityDialog>("security-rejected", kUser, false, record(RealNameStatus::Rejected)),
    page<BindPhoneDialog>("bind-phone", kUser.accountName),
    page<BindEmailDialog>("bind-email", kUser.accountName),
    page<UnbindPhoneDialog>("unbind-phone", kUser.mobile),
    page<UnbindEmailDialog>("unbind-email", kUser.email),
    page<PhoneVerifyDialog>("verify-phone"),
    page<EmailVerifyDialog>("verify-email"),
    page<ModeSelectDialog>("password-mode", ResetPosition::Forgotten),
    page<ResetPasswordDialog>("password-forgotten", resetForm(ResetPosition::Forgotten)),
    page<ResetPasswordDialog>("password-change", resetForm(ResetPosition::Change)),
    page<CertificationDialog>("real-name", QYREALNAMEINFO{}, QYEVENTINFO{}),
    page<CertificationDialog>("real-name-review", record(RealNameStatus::UnderReview), QYEVENTINFO{}),
    page<CertificationDialog>("real-name-certified", record(RealNameStatus::Certified), QYEVENTINFO{}),
};

}  // namespace
