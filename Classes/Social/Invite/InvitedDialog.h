#pragma once

#include "Shared/Records/InvitedRecords.h"
#include "Shared/Records/UserRecords.h"
#include "UI/Dialogs/BaseDialog.h"

// The player's invitation code, under the programme's poster or, once activated, the way to the next level.
class InvitedDialog : public BaseDialog {
public:
    InvitedDialog(const QYINVITEDINFO& info, const QYDISPLAYEDINFO& player);

    void verifySucceed() { m_inputButton->setVisible(false); }
    void rewardSucceed();

private:
    void addInactiveView(const std::string& posterUrl);
    void addActivatedView(const QYINVITEDCUMULATEINFO& earned);
    void addTitleDecoration();

    bool m_isRewardWaiting;
    Node* m_inputButton;
    LabelButton* m_rewardButton = nullptr;
};
