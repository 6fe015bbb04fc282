#pragma once

#include "Engine/Widgets/ScrollView.h"
#include "Shared/Records/ExchangeRecords.h"
#include "UI/Kit.h"

// The tile of one item of the exchange centre. It knows the balances as they were when it was made.
class ExchangeCell : public Node {
public:
    ExchangeCell(const QYEXCHANGETICKETCONFIG& goods, int tickets, Money beans);

private:
    RefPtr<Node> createCell() const;
    void onMenuCall() const;

    QYEXCHANGETICKETCONFIG m_goods;
    int m_tickets;
    Money m_beans;
};

// The goods of the exchange centre, in a row that scrolls.
class ExchangeInfoNode : public Node {
public:
    ExchangeInfoNode(const std::vector<QYEXCHANGETICKETCONFIG>& goods, int tickets, Money beans);

    Vec2 getOffset() const { return m_row->getOffset(); }
    void setOffset(Vec2 offset) { m_row->setOffset(offset); }

private:
    engine::ScrollView* m_row;
};
