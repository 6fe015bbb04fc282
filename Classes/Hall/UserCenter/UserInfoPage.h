#pragma once

#include "App/Framework/View.h"
#include "Shared/Records/UserRecords.h"

class AccountColumn;
class MoneyBar;
class ProfileRow;
class SafetyArea;

// The player's own information: the account, the profile, the currencies, the results and the account's safety.
class UserInfoPage : public Node {
public:
    UserInfoPage();

    void updateUserInfo(const QYDISPLAYEDINFO& info, bool isGuest);
    // Also closes the profile's form.
    void updateModifyUserInfo(const QYDISPLAYEDINFO& info);
    void updateDisplayFace(const QYDISPLAYEDINFO& info);
    void updateDisplayCurrency(const QYDISPLAYEDINFO& info);

private:
    void addResults(const QYDISPLAYEDINFO& info);
    void addScore(const QYDISPLAYEDINFO& info);

    AccountColumn* m_account;
    ProfileRow* m_profile;
    MoneyBar* m_beans;
    MoneyBar* m_coins;
    Node* m_results;
    SafetyArea* m_safety;
};
