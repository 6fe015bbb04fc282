#pragma once

#include "Shared/Records/ShopRecords.h"
#include "UI/Dialogs/BaseDialog.h"

// Asks the player to confirm a bean pack.
class BuyMoneyDialog : public BaseDialog {
public:
    explicit BuyMoneyDialog(const QYSHOPITEMINFO& pack);

private:
    void onConfirm();
};
