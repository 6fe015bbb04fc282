#pragma once

#include "Account/AccountFrame.h"
#include "Shared/Records/AccountRecords.h"
#include "Shared/Records/SecurityRecords.h"
#include "Shared/Records/UserRecords.h"

// The overview of the account's name, bindings, password and certification, as they are when it opens. It closes
// whenever it leads on to another dialog.
class AccountSecurityDialog : public AccountFrame<BaseDialog> {
public:
    AccountSecurityDialog(const QYUSERINFO& user, bool isGuest, const QYREALNAMEINFO& realName);

private:
    struct ContactRow;

    void addAccountRow(const std::string& accountName);
    void addContactRow(const ContactRow& row, const std::string& contact, int daysUntilUnbind);
    void addPasswordRow();
    void addRealNameBadge(const QYREALNAMEINFO& realName);

    // Tells a guest to upgrade first.
    bool requireNamedAccount() const;
    void leadTo(SecurityDialog next);
    void dismiss() override;
    void onTouchBlank() override { dismiss(); }

    bool m_isGuest;
};
