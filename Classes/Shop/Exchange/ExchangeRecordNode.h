#pragma once

#include "Engine/Widgets/ScrollView.h"
#include "Shop/Exchange/ExchangeRecordViewCell.h"

class ExchangeBubble;

// One page of the player's orders. The buttons to the neighbouring pages show at the ends of the list.
class ExchangeRecordNode : public Node {
public:
    ExchangeRecordNode(int totalPages, int currentPage, const std::vector<QYEXCHANGERECORD>& records);

private:
    void initEmptyView();
    void initHeader();
    void initTableView(const std::vector<QYEXCHANGERECORD>& records);
    void initItemMenu();
    void setVisibleItem();
    void turnPage(int step, Node* button);
    void popTipInfo(Vec2 worldPosition, RecordBubble which);

    int m_totalPages;
    int m_page;
    engine::TableView* m_table = nullptr;
    Node* m_previous = nullptr;
    Node* m_next = nullptr;
    ExchangeBubble* m_warning;
    ExchangeBubble* m_help;
};
