#pragma once

#include "Engine/Widgets/ScrollView.h"
#include "Shared/Records/ShopRecords.h"
#include "Shared/Records/UserRecords.h"
#include "UI/Dialogs/BaseDialog.h"

class MoneyInfo;
class TabRow;

// The shop: a shelf of cards for each of beans, coins and props, over the player's balances.
class ShopDialog : public BaseDialog {
public:
    explicit ShopDialog(SHOP_TYPE tab);

    void update(SHOP_TYPE tab);
    void updateMyInfo(const QYDISPLAYEDINFO& me);
    void updateFirstPurchase(bool isOffered) { m_firstPurchase->setVisible(isOffered); }

protected:
    void onClose() override;
    void onPressKeyBack() override;

private:
    void initFrame();
    void initShelf();
    void initFooter();

    TabRow* m_tabs;
    engine::ScrollView* m_shelf;
    MoneyInfo* m_beans;
    MoneyInfo* m_coins;
    Node* m_firstPurchase;
};
