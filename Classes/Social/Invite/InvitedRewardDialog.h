#pragma once

#include "Shared/Records/InvitedRecords.h"
#include "Shared/Records/UserRecords.h"
#include "UI/Dialogs/BaseDialog.h"

// A card of what the inviter has earned, made to be shared as a picture.
class InvitedRewardDialog : public BaseDialog {
public:
    InvitedRewardDialog(const QYINVITEDCUMULATEINFO& earned, const QYDISPLAYEDINFO& player);

private:
    void addEarnings(const QYINVITEDCUMULATEINFO& earned, const QYDISPLAYEDINFO& player);
    void addAmount(const char* icon, Money amount, float y);
    void addCode(UserId code);
    void share();

    Label* m_hint;
    Node* m_close;
};
