/*
 * Turns notifications into the exchange centre, its dialogs and its updates. NTF_EXCHANGE carries
 * just the kind of request that has succeeded; the data itself is read from the models, which must
 * be filled before the notification is sent. An answer may come after the centre has been closed,
 * so each update of it first checks the slot.
 */
#include "Shop/Exchange/ExchangeCenterMediator.h"

#include "App/Model/Profile.h"
#include "App/Model/UserModel.h"
#include "Shared/Events/BetEvents.h"
#include "Shared/Events/ExchangeEvents.h"
#include "Shared/Events/PropEvents.h"
#include "Shared/Events/UserEvents.h"
#include "Shop/Exchange/ExchangeCenterDialog.h"
#include "Shop/Exchange/ExchangeNoticeDialogs.h"
#include "Shop/Exchange/ExchangeOrderDialogs.h"
#include "Shop/Model/ExchangeModel.h"
#include "Shop/Model/PropModel.h"

namespace {

Money myBeans() {
    return model<UserModel>().getMyGameInfo().money;
}

int myTickets() {
    return model<PropModel>().getPropNum(PropId::Ticket);
}

}  // namespace

ExchangeCenterMediator::ExchangeCenterMediator() : Mediator(NAME) {
    on(NTF_EXCHANGE_CENTER_CREATE, &ExchangeCenterMediator::onCreate);
    on(NTF_EXCHANGE_CENTER_REMOVE, [this] { m_center.remove(); });
    on(NTF_TICKET_NOT_ENOUGH, &ExchangeCenterMediator::onTicketNotEnough);
    on(NTF_TICKET_TO_GET, &ExchangeCenterMediator::onTicketToGet);
    on(NTF_EXCHANGE_DIALOG, &ExchangeCenterMediator::onGoodsDialog);
    on(NTF_EXCHANGE_FEE_DIALOG, &ExchangeCenterMediator::onFeeDialog);
    on(NTF_EXCHANGE, &ExchangeCenterMediator::onExchange);
    on(NTF_EXCHANGE_DETAIL, &ExchangeCenterMediator::onDetail);
    // Beans come from the user model and tickets from the prop model, so a change in either leads
    // to the same refresh.
    on(NTF_MY_INFO_UPDATE, &ExchangeCenterMediator::onBalancesChanged);
    on(NTF_UPDATE_PROPS_INFO, &ExchangeCenterMediator::onBalancesChanged);
}

// Changes only the two amounts in the frame. The cells of the goods list keep the balances they
// were built with until showGoods makes a new list.
void ExchangeCenterMediator::onBalancesChanged() {
    if (m_center) m_center->showBalances(myBeans(), myTickets());
}

void ExchangeCenterMediator::onCreate(ExchangeTab tab) {
    m_center.show(LAYER::Dialogs, make<ExchangeCenterDialog>(tab, myBeans(), myTickets()));
}

void ExchangeCenterMediator::onTicketNotEnough() {
    if (!profile::isBetEnabled()) return toastAt(300, "奖券不足了，快去获取吧！");
    appView->addTo(LAYER::Dialogs, make<ExchangeTicketNotEnoughDialog>());
}

// The centre is closed first, so it doesn't stay open behind what the bet request brings up.
void ExchangeCenterMediator::onTicketToGet() {
    m_center.remove();
    dispatchEvent(EVT_BET_CONFIG, BET_GRADE::None);
}

void ExchangeCenterMediator::onGoodsDialog(const QYEXCHANGETICKETCONFIG& goods) {
    // Goods without a fixed price are quoted as a rate, such as 1券=100豆, and their dialog takes
    // the beans as well as the tickets.
    if (goods.hasFixedPrice()) return appView->addTo(LAYER::Dialogs, make<ExchangeGoodsDialog>(goods, myTickets()));
    appView->addTo(LAYER::Dialogs, make<ExchangeChipDialog>(goods, myTickets(), myBeans()));
}

void ExchangeCenterMediator::onFeeDialog(const QYEXCHANGETICKETCONFIG& goods) {
    appView->addTo(LAYER::Dialogs, make<ExchangePhoneFeeDialog>(goods, model<UserModel>().getMyUserInfo().mobile));
}

void ExchangeCenterMediator::onDetail(const QYEXCHANGERECORD& record) {
    appView->addTo(LAYER::Dialogs, make<ExchangeDetailDialog>(record));
}

// `type` names the finished request and selects which part of the exchange model to read.
void ExchangeCenterMediator::onExchange(ExchangeRequestType type) {
    using enum ExchangeRequestType;
    const auto& exchange = model<ExchangeModel>();
    switch (type) {
        case GoodsList: return showGoods();
        case Records:
            if (!m_center) return;
            return m_center->displayExchangeRecord(exchange.getTotalRecordPage(), exchange.getCurRecordPage(),
                                                   exchange.getExchangeRecord());
        case DisplayInfo:
            // Without a centre the lines are dropped here, though they remain in the model.
            if (m_center) m_center->displayExchangeDisplayInfo(exchange.getExchangeDisplayInfo());
            return;
        case MoneyByTicket:
        case FeeByTicket:
        case PropByTicket:
        case MatterByTicket:
        case PropByMoney:
            // All five kinds of exchange end alike. The success dialog appears even if the centre
            // has been closed meanwhile, whereas showGoods then does nothing. With the centre
            // open, the list is rebuilt to show the new stock and balances.
            appView->addTo(LAYER::Dialogs, make<ExchangeSuccessDialog>(exchange.getExchangeResult()));
            return showGoods();
    }
}

// Reads the goods and both balances at the time of the call, so the models must already hold the
// outcome of an exchange.
void ExchangeCenterMediator::showGoods() {
    if (!m_center) return;
    m_center->displayExchangeConfig(model<ExchangeModel>().getExchangeTicketConfig(), myBeans(), myTickets());
}
