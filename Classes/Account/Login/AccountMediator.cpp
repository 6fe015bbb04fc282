#include "Account/Login/AccountMediator.h"

#include "Account/Login/LoginDialog.h"
#include "Account/Login/SignUpDialogs.h"
#include "Account/Login/SwitchAccountDialog.h"
#include "Hall/Update/AppUpdate.h"
#include "LocalStorage/Model/LocalStorageModel.h"
#include "Shared/Events/AccountEvents.h"
#include "Shared/Events/HallEvents.h"
#include "UI/Dialogs/ErrorDialogs.h"
#include "UI/Dialogs/NoticeDialogs.h"
#include "Welfare/Gifts/NewPlayerGiftBagDialog.h"

namespace {

constexpr int kClientTooOld = 1000;
constexpr int kFirstCredentialsError = 1001;
constexpr int kLastCredentialsError = 1004;

RefPtr<Node> createDialog(AccountDialog kind) {
    switch (kind) {
        case AccountDialog::Login: return make<LoginDialog>();
        case AccountDialog::Regist: return make<RegistDialog>();
        case AccountDialog::Upgrade: return make<UpgradeDialog>();
        case AccountDialog::SwitchAccount:
            return make<SwitchAccountDialog>(model<LocalStorageModel>().getRecordAccountInfo());
    }
    return nullptr;
}

void onFeedback(LoginFeedback feedback) {
    appView->addTo(LAYER::Dialogs, make<LoginFeedBackDialog>(feedback));
}

void onNewPlayerGiftBag(const QYNEWPLAYERINFO& gift) {
    appView->addTo(LAYER::Dialogs, make<NewPlayerGiftBagDialog>(gift));
}

void showUpdatePrompt() {
    appView->addTo(LAYER::Dialogs, make<UpdatePromptDialog>([] { AppUpdate::getInstance()->doManualCheckUpdate(); }));
}

}  // namespace

AccountMediator::AccountMediator() : Mediator(NAME) {
    on(NTF_ACCOUNT_DIALOG_SHOW, &AccountMediator::onShowDialog);
    on(NTF_ACCOUNT_DIALOG_REMOVE, &AccountMediator::onRemoveDialog);
    on(NTF_LOGIN_BEGIN, [] { showWaiting(); });
    on(NTF_LOGIN_FAILED, &AccountMediator::onLoginFailed);
    on(NTF_LOGIN_FINISH, &AccountMediator::onLoginFinish);
    on(NTF_ACCOUNT_REQUEST_BEGAN, [] { showWaiting(); });
    on(NTF_ACCOUNT_REQUEST_END, hideWaiting);
    on(NTF_ACCOUNT_DIALOGS_REMOVE, &AccountMediator::onRemove);
    on(NTF_FEEDBACK_DIALOG, onFeedback);
    on(NTF_NOT_LOGIN_STATUS, &AccountMediator::onNotLoggedIn);
    on(NTF_NEW_PLAYER_GIFT_BAG, onNewPlayerGiftBag);
}

void AccountMediator::onShowDialog(AccountDialog kind) {
    if (const auto dialog = createDialog(kind)) m_dialogs[kind].show(LAYER::Dialogs, dialog);
}

void AccountMediator::onNotLoggedIn() {
    dispatchEvent(NTF_REMOVE_USERCENTER);
    onRemoveDialog(AccountDialog::Login);
    onRemoveDialog(AccountDialog::SwitchAccount);
}

void AccountMediator::onLoginFailed(const LoginFailure& failure) {
    hideWaiting();
    if (failure.code == kClientTooOld) return showUpdatePrompt();

    const bool wasMistyped = failure.code >= kFirstCredentialsError && failure.code <= kLastCredentialsError;
    if (wasMistyped || !model<LocalStorageModel>().hasRecordAccount()) {
        const auto dialog = make<LoginDialog>();
        dialog->setUserName(failure.username);
        m_dialogs[AccountDialog::Login].show(LAYER::OverDialogs, dialog);
    } else {
        onShowDialog(AccountDialog::SwitchAccount);
    }
    toast(failure.message);
}

void AccountMediator::onLoginFinish() {
    hideWaiting();
    changeScene(SCENE::Hall);
    toast("登录成功");
}
