#pragma once

#include "App/Framework/Mediator.h"
#include "Shared/Records/ExchangeRecords.h"

class ExchangeCenterDialog;

// Opens the exchange centre and the dialogs of its goods, and shows what the server answers.
class ExchangeCenterMediator : public Mediator {
public:
    static constexpr auto NAME = "ExchangeCenterMediator";

    ExchangeCenterMediator();

private:
    void onCreate(ExchangeTab tab);
    void onTicketNotEnough();
    void onTicketToGet();
    void onGoodsDialog(const QYEXCHANGETICKETCONFIG& goods);
    void onFeeDialog(const QYEXCHANGETICKETCONFIG& goods);
    void onExchange(ExchangeRequestType type);
    void onDetail(const QYEXCHANGERECORD& record);
    void onBalancesChanged();
    void showGoods();

    ViewSlot<ExchangeCenterDialog> m_center;
};
