#pragma once

#include "App/Framework/View.h"
#include "App/Util/NumberText.h"
#include "Shared/Records/PaymentRecords.h"
#include "Shared/Records/ShopRecords.h"

// An amount of beans, coins or a prop behind its icon. Anchored at (0, 0).
class MoneyBar : public Node {
public:
    using BAR_TYPE = CurrencyKind;

    struct QYBARINFO {
        BAR_TYPE type = BAR_TYPE::Beans;
        Money amount = 0;
        bool isBackgroundVisible = true;  // The amount and the "+" are hidden with it.
        std::string background;
        Rect capInsets;
        float width = 0;
        bool autoWiden = false;
        int propId = 0;
    };

    // The full form, on a background, with a "+" that leads to more.
    explicit MoneyBar(const QYBARINFO& info);
    // The short form: an icon and a text.
    MoneyBar(const std::string& iconFile, const std::string& text);

    void update(Money amount, bool withUnits = true, UNIT_TYPE unit = UNIT_TYPE::Auto);
    // Does not widen the bar.
    void update(const std::string& text) { m_label->setText(text); }
    void setIconScale(float scale);
    void hideAddButton() { m_addButton->setVisible(false); }
    // Whether the "+" opens the shop, as it does at first, or the quick purchase of `goods`.
    void updateBuyInfo(bool opensShop, GoodsName goods);

private:
    void updatePos();
    void onAddMoneyCall() const;

    QYBARINFO m_info;
    Node* m_background = nullptr;
    Node* m_addButton = nullptr;
    Node* m_icon;
    Label* m_label;
    bool m_opensShop = true;
    GoodsName m_goods = GoodsName::Beans10;
};

// A read-only amount behind its icon on a rounded cell. Anchored at (0, 0).
class MoneyInfo : public Node {
public:
    MoneyInfo(CurrencyKind kind, Money amount, int propId = PropId::Beans);

    void updateMoney(Money amount);

private:
    CurrencyKind m_kind;
    int m_propId;
};
