#pragma once

#include "Shared/Records/PaymentRecords.h"
#include "UI/Dialogs/BaseDialog.h"

// The card of one payment channel, framed while it is the chosen one.
class PaymentItem : public Button {
public:
    static constexpr Size kSize{180, 170};

    PaymentItem(const PayTypeInfo& channel, Callback onClick);

    PayType getType() const { return m_type; }
    void setSelectVisible(bool visible) { m_frame->setVisible(visible); }

private:
    PayType m_type;
    Node* m_frame;
};

// Lets the player choose the channel for one pack and pay. It stays open while the payment runs.
class PaymentDialog : public BaseDialog, public Singleton<PaymentDialog> {
public:
    PaymentDialog();

    void show(GoodsName goods);
    void close();

protected:
    void onClose() override;

private:
    void initView();
    void showLastPayType();
    void onMenuSelect(PayType type);
    void updateGoodTxt();
    void onPay();

    GoodsInfo m_goods;
    PayType m_selected = PayType::None;
    std::vector<PaymentItem*> m_cards;
    Node* m_channelRow;
    Label* m_goodsName;
    Label* m_price;
};
