#pragma once

#include "Shared/Records/ExchangeRecords.h"
#include "Shared/Records/RichTextRecords.h"
#include "UI/Dialogs/BaseDialog.h"

class ExchangeInfoNode;
class HornBar;
class MoneyInfo;
class TabRow;

// The exchange centre: the goods or the player's orders, under a ticker of what others have got. It asks for a tab's
// data and shows the tab only when that has arrived and the pictures of its view are decoded.
class ExchangeCenterDialog : public BaseDialog {
public:
    ExchangeCenterDialog(ExchangeTab tab, Money beans, int tickets);

    // Goods that are on show keep their scroll position.
    void displayExchangeConfig(const std::vector<QYEXCHANGETICKETCONFIG>& goods, Money beans, int tickets);
    void displayExchangeRecord(int totalPages, int currentPage, const std::vector<QYEXCHANGERECORD>& records);
    void displayExchangeDisplayInfo(std::vector<QYEXCHANGEDISPLAYINFO> lines);
    void showBalances(Money beans, int tickets);

protected:
    void onClose() override;

private:
    void initFrame();
    void initTicker();
    static void switchTag(ExchangeTab tab);
    void switchMenuItem(ExchangeTab tab);
    void showNextLine();
    std::vector<QYRICHTEXT> getRichText() const;

    TabRow* m_tabs;
    Node* m_content;
    ExchangeInfoNode* m_goods = nullptr;
    MoneyInfo* m_beans;
    MoneyInfo* m_tickets;
    HornBar* m_ticker;
    std::vector<QYEXCHANGEDISPLAYINFO> m_lines;
    std::size_t m_line = 0;
};
