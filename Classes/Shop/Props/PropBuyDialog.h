#pragma once

#include "Shared/Records/ShopRecords.h"
#include "UI/Dialogs/BaseDialog.h"

// Buys a number of one prop for coins. It stays open until the server has answered.
class PropBuyDialog : public BaseDialog {
public:
    PropBuyDialog(const QYSHOPITEMINFO& item, const QYPROPINFO& prop, bool isAtTable);

    void updateCoin(Money balance) { m_coin = balance; }

private:
    void initContent(const QYPROPINFO& prop);
    void initMenu();
    void resetBuyMenu();
    void setCount(int count);
    std::int64_t total() const { return std::int64_t{m_item.cost} * m_count; }
    void onBuy();
    void offerCoins() const;

    QYSHOPITEMINFO m_item;
    bool m_isAtTable;
    int m_count = 1;
    Money m_coin = 0;
    Label* m_countLabel;
    Node* m_buyMenu;
};
