#pragma once

#include "Account/AccountFrame.h"
#include "Shared/Records/UserRecords.h"

// Lists the accounts that this device remembers, the newest on top.
class SwitchAccountDialog : public AccountFrame<BaseDialog>, public EventWrapper {
public:
    explicit SwitchAccountDialog(const std::vector<QYACCOUNTINFO>& accounts);

private:
    void addList(const std::vector<QYACCOUNTINFO>& accounts);
    void updateTips(std::size_t accountCount, float swipeTipX);

    Label* m_swipeTip;
    Label* m_emptyTip;
};
