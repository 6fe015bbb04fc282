#pragma once

#include "App/Framework/View.h"
#include "Shared/Records/UserRecords.h"

class Avatar;

// The left of the information page: the avatar, the player's number, the account's name, which can be masked, and the
// account buttons.
class AccountColumn : public Node {
public:
    AccountColumn();

    void update(const QYDISPLAYEDINFO& info, bool isGuest);
    void updateDisplayFace(const QYDISPLAYEDINFO& info);

private:
    void addAvatar();
    void onAvatarClick() const;
    void updateAccountMenu();
    void resetUserInfo(bool isMasked);

    Avatar* m_avatar;
    RefPtr<Label> m_number;
    Label* m_account;
    Node* m_openEye;
    Node* m_closedEye;
    Node* m_buttons;
    std::string m_accountName;
    bool m_isGuest = false;
};
