#pragma once

#include "Shared/Records/GiftRecords.h"
#include "UI/Dialogs/BaseDialog.h"

// The seven days' gifts and what today's takes. However it is closed, it asks its mediator to take it away.
class SevenDaysGiftBagDialog : public BaseDialog {
public:
    SevenDaysGiftBagDialog(const QYSEVENDAYSGIFTBAGINFO& info, bool isInTable);

    void updateView(const QYSEVENDAYSGIFTBAGINFO& info);

protected:
    void onClose() override;
    void onPressKeyBack() override;

private:
    void addExchangeButton();
    void addRules(const QYSEVENDAYSGIFTBAGINFO& info);
    void addDays(const QYSEVENDAYSGIFTBAGINFO& info);
    void onReward(SevenDaysStatus status) const;

    bool m_isInTable;
    Node* m_content;
};
