#pragma once

#include "App/Framework/Mediator.h"
#include "Shared/Records/AccountRecords.h"

// Keeps the four account dialogs, and shows the player how a login goes.
class AccountMediator : public Mediator {
public:
    static constexpr auto NAME = "AccountMediator";

    AccountMediator();

    void onRemove() override { m_dialogs.clear(); }

private:
    void onShowDialog(AccountDialog kind);
    void onRemoveDialog(AccountDialog kind) { m_dialogs.erase(kind); }
    void onNotLoggedIn();
    void onLoginFailed(const LoginFailure& failure);
    void onLoginFinish();

    std::map<AccountDialog, ViewSlot<engine::Node>> m_dialogs;
};
