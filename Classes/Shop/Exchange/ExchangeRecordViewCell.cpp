/*
 * Lays out one order in three equal columns: time, goods and state. The constructor makes an empty
 * node for the state, and initState fills it according to the type and then the status. Clicks
 * send events built from the stored record, or pass a position to the callback, so the row need
 * not know who shows the bubble.
 */
#include "Shop/Exchange/ExchangeRecordViewCell.h"

#include "Shared/Events/ExchangeEvents.h"

ExchangeRecordViewCell::ExchangeRecordViewCell(const QYEXCHANGERECORD& record, BubbleCallback onBubble)
    : Node(kSize), m_record(record), m_onBubble(std::move(onBubble)) {
    add(nineSlice("bg/bg_palm_line.png", Size{kSize.width - 100, 2}),
        {.at = kSize.at(Anchor::Bottom), .anchor = Anchor::Bottom});
    add(label(record.freshTime, 28, Palette::Brown), {.at = kSize.at({1.0 / 6, 0.5})});
    add(label(record.name, 28, Palette::Brown), {.at = getCenter()});
    m_state = add(make<Node>(), {.at = kSize.at({5.0 / 6, 0.5})});
    initState();
}

void ExchangeRecordViewCell::initState() {
    // Real goods get the detail button whatever their status, so the switch below serves the other
    // types only.
    if (m_record.type == ExchangeGoodsType::RealGoods) {
        const auto showDetail = withClick([this] { dispatchEvent(NTF_EXCHANGE_DETAIL, m_record); });
        addOnPlate(LabelButton::createLabelButton("详情>>", showDetail, Palette::Gold, 26));
        return;
    }
    switch (m_record.status) {
        case ExchangeOrderStatus::Submitted: addOnPlate(label("提交中", 28, Palette::Cyan)); break;
        case ExchangeOrderStatus::Processing:
            addOnPlate(label("处理中", 28, Palette::Cyan));
            addBubbleButton("button/btn_question_mark.png", -67, RecordBubble::Help)->setScale(1.26f);
            break;
        case ExchangeOrderStatus::Delivered: addOnPlate(label("已到账", 28, {50, 255, 45})); break;
        case ExchangeOrderStatus::Failed:
            m_state->add(labelButton(LabelButtonStyle::GreenM, "兑  换", 190, withClick([this] { onRetry(); })),
                         {.scale = 0.8f});
            addBubbleButton("button/btn_warning.png", -70, RecordBubble::Warning);
            break;
        // Any other status leaves the column blank.
        default: break;
    }
}

// The bright colours of the states need a dark ground.
void ExchangeRecordViewCell::addOnPlate(const RefPtr<Node>& state) {
    m_state->add(nineSlice("bg/bg_brown_round.png", Size{126, 49}, {22, 22, 1, 1}));
    m_state->add(state);
}

Node* ExchangeRecordViewCell::addBubbleButton(const std::string& image, float x, RecordBubble bubble) {
    // The world position is worked out at the click, because the row moves as the list scrolls.
    const auto pop = withClick([this, x, bubble] { m_onBubble(m_state->toWorldSpace({x, 0}), bubble); });
    return m_state->add(pictureButton(image, pop), {.at = {x, 0}, .anchor = Anchor::Right});
}

void ExchangeRecordViewCell::onRetry() const {
    // Only phone credit is sent again from here. The request names the old order by its id and
    // carries neither goods nor phone number.
    if (m_record.type != ExchangeGoodsType::PhoneFee) return;
    dispatchEvent(EVT_EXCHANGE, {.type = ExchangeRequestType::FeeByTicket, .orderId = m_record.orderId});
}
