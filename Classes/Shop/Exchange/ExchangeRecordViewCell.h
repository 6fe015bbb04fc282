#pragma once

#include "Shared/Records/ExchangeRecords.h"
#include "UI/Kit.h"

enum class RecordBubble { Warning, Help };

// One of the player's orders: its time, its goods, and its state with what can be done about it.
class ExchangeRecordViewCell : public Node {
public:
    static constexpr Size kSize{1090, 85};
    using BubbleCallback = std::function<void(Vec2 worldPosition, RecordBubble bubble)>;

    ExchangeRecordViewCell(const QYEXCHANGERECORD& record, BubbleCallback onBubble);

private:
    void initState();
    void addOnPlate(const RefPtr<Node>& state);
    Node* addBubbleButton(const std::string& image, float x, RecordBubble bubble);
    void onRetry() const;

    QYEXCHANGERECORD m_record;
    BubbleCallback m_onBubble;
    Node* m_state;
};
