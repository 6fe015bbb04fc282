#pragma once

#include "Shared/Records/ExchangeRecords.h"
#include "UI/Dialogs/BaseEditDialog.h"

// The dialogs that order an exchange. Each closes as its request goes out; the server refuses what cannot be paid.

// One item at a fixed price in tickets.
class ExchangeGoodsDialog : public BaseDialog {
public:
    ExchangeGoodsDialog(const QYEXCHANGETICKETCONFIG& goods, int tickets);

private:
    void addAmount(const std::string& caption, int amount, float y);
    void order() const;

    QYEXCHANGETICKETCONFIG m_goods;
    int m_tickets;
};

// Any amount of tickets or beans, at a rate.
class ExchangeChipDialog : public BaseEditDialog {
public:
    ExchangeChipDialog(const QYEXCHANGETICKETCONFIG& goods, int tickets, Money beans);

protected:
    void updateEditBoxInput(int tag, const std::string& text) override;

private:
    void updateExchangeNum(std::int64_t amount);
    void onConfirm();

    QYEXCHANGETICKETCONFIG m_goods;
    std::int64_t m_amount = 0;
    Label* m_result;
};

// Asks which phone number is to get the credit.
class ExchangePhoneFeeDialog : public BaseEditDialog {
public:
    ExchangePhoneFeeDialog(const QYEXCHANGETICKETCONFIG& goods, const std::string& phone);

private:
    void onConfirm();

    std::string m_goodsId;
};
