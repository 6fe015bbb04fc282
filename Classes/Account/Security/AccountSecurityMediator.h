#pragma once

#include "App/Framework/Mediator.h"
#include "Shared/Records/AccountRecords.h"
#include "Shared/Records/SecurityRecords.h"

// Keeps at most one security dialog of each kind, and tells the one that asked for a code how its request went.
class AccountSecurityMediator : public Mediator {
public:
    static constexpr auto NAME = "AccountSecurityMediator";

    AccountSecurityMediator();

    void onRemove() override { m_dialogs.clear(); }

private:
    void onShowDialog(SecurityDialog kind);
    void onRemoveDialog(SecurityDialog kind);
    void onShowResetPwd(const PasswordResetForm& form);
    void onCountDownStart(SecurityDialog kind);
    void onCountDownStop(SecurityDialog kind);
    void onChooseResetPwdDialog(const ResetModeChoice& choice);
    void onRealNameTip(const QYEVENTINFO& resume);

    std::map<SecurityDialog, ViewSlot<engine::Node>> m_dialogs;
};
