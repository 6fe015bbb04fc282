#pragma once

#include "Shared/Records/ShopRecords.h"
#include "UI/Dialogs/BaseDialog.h"
#include "UI/Flow/PackCycler.h"

// Says what the player lacks and leads on: to the shop, to the quick purchase or to the missing prop.
class CurrencyLackDialog : public BaseDialog {
public:
    explicit CurrencyLackDialog(const QYCURRENCYLACKDATA& lack);

private:
    void initMenu();
    void onBuy();

    QYCURRENCYLACKDATA m_lack;
};

// The quick purchase: one pack, chosen for the shortfall, which the player may swap for another and buy at once.
class CurrencyLackBuyDialog : public BaseDialog {
public:
    CurrencyLackBuyDialog(const QYCURRENCYLACKDATA& lack, bool isFirstPurchaseOpen);

private:
    Node* addPackPanel(float y);
    void showPack();
    void exchangeCurrency();
    void onBuy();

    PackCycler m_packs;
    Sprite* m_icon;
    Label* m_name;
    Label* m_price;
};
