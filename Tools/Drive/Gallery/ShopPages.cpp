/*
 * Opens the shop, payment and exchange screens, for the most part by dispatching the one event
 * that shows them. The two page overloads cover events with and without a payload. Screens that
 * need data have a function of their own, which writes to ExchangeModel first and then sends
 * NTF_EXCHANGE, as that event says just which kind of data has changed.
 */
#include "App/Framework/AppModel.h"
#include "Shared/Events/ExchangeEvents.h"
#include "Shared/Events/FreeMoneyEvents.h"
#include "Shared/Events/PaymentEvents.h"
#include "Shared/Events/ShopEvents.h"
#include "Shop/Model/ExchangeModel.h"
#include "Tools/Drive/Gallery.h"

namespace {

using enum ExchangeGoodsType;

// Payload is deduced from the event alone, since std::type_identity_t keeps the second use out of
// deduction. That is what lets the table pass a bare braced list such as {.kind =
// CurrencyKind::Coins, .isBuy = true}, which has no type of its own.
template <class Payload>
GalleryPage page(const std::string& name, Event<Payload> event, std::type_identity_t<Payload> payload) {
    return {"shop-" + name, [=](Driver&) { dispatchEvent(event, payload); }};
}

GalleryPage page(const std::string& name, Event<> event) {
    return {"shop-" + name, [=](Driver&) { dispatchEvent(event); }};
}

// The two goods must stay above the table, because page copies them while the table is built and
// objects in one file are initialised in the order they are written. They differ on purpose: this
// one sets a total of -1 and an extra of 0.1, while kCredit leaves both at their defaults.
const QYEXCHANGETICKETCONFIG kBeans{
    .type = Beans, .goodsName = "游戏豆", .iconId = 2003, .countTotal = -1, .priceValue = 1000, .extra = 0.1f};
const QYEXCHANGETICKETCONFIG kCredit{.type = PhoneFee,
                                     .goodsName = "10元话费",
                                     .goodsDesc = "三网通用，72小时内到账",
                                     .iconType = 1,
                                     .priceType = 1,
                                     .priceValue = 1000};

void openCenter(Driver& game) {
    dispatchEvent(NTF_EXCHANGE_CENTER_CREATE, ExchangeTab::Goods);
    // Expecting this text holds the page until the centre has its first content, so what the
    // callers write into the model afterwards comes later than that.
    game.expect("成功兑换了");
}

void showBonusAndSoldOut(Driver& game) {
    openCenter(game);
    // Replaces the whole list of goods, so the page shows these two and nothing else.
    model<ExchangeModel>().setExchangeTicketConfig({kBeans, kCredit});
    dispatchEvent(NTF_EXCHANGE, ExchangeRequestType::GoodsList);
}

void showRecords(Driver& game) {
    using enum ExchangeOrderStatus;
    openCenter(game);
    // One record for each of four order states, with the newest first: the ids fall from 4 to 1 as
    // the dates go back from 10 March to 28 February.
    model<ExchangeModel>().setExchangeRecord({{PhoneFee, Failed, "4", "2024-03-10 21:05", "10元话费"},
                                              {PhoneFee, Processing, "3", "2024-03-09 08:30", "30元话费"},
                                              {RealGoods, Submitted, "2", "2024-03-02 12:00", "安化黑茶礼盒"},
                                              {Beans, Delivered, "1", "2024-02-28 19:45", "7000游戏豆"}},
                                             2, 3);
    dispatchEvent(NTF_EXCHANGE, ExchangeRequestType::Records);
}

// The button is tapped on the filled list from showRecords, and its name is copied into the lambda
// because the page runs later.
GalleryPage bubblePage(const std::string& name, const std::string& button) {
    return {"shop-exchange-records-" + name, [button](Driver& game) {
                showRecords(game);
                game.tap(button);
            }};
}

void showSuccess(Driver&) {
    // The result is stored before the event goes out, as the event itself does not name the goods.
    // The centre is not opened first, so the success message stands without it.
    model<ExchangeModel>().setExchangeResult({.type = RealGoods, .name = "安化黑茶礼盒"});
    dispatchEvent(NTF_EXCHANGE, ExchangeRequestType::MatterByTicket);
}

void askForReview(Driver& game) {
    dispatchEvent(EVT_GET_FREEMONEY);
    // The free beans dialog has to be up before the review question is sent, so that the question
    // appears on top of it.
    game.expect("签到领豆");
    dispatchEvent(NTF_COMMENT_CONFIRM);
}

// page and bubblePage put shop- in front of the name they are given, whereas entries in plain
// braces have to write it out.
const GalleryPages pages{
    page("beans", NTF_SHOP_SHOW, SHOP_TYPE::Beans),
    page("coins", NTF_SHOP_SHOW, SHOP_TYPE::Coins),
    page("props", NTF_SHOP_SHOW, SHOP_TYPE::Props),
    page("pay", EVT_PAY, GoodsName::Coins200),
    page("pay-confirm", NTF_SHOW_BUY_MONEY),
    page("pay-first-purchase", EVT_GET_FIRSTPURCHASE_INFO),
    page("lack", NTF_CURRENCY_LACK_SHOW,
         {.kind = CurrencyKind::Coins,
          .text = "土豪，你蓝橙币不足兑换这个道具，快去商店蓝橙币页面购买吧！",
          .twoButtons = true}),
    page("lack-beans", NTF_MONEY_LACK, {{"minmoney", "200000"}, {"money", "120000"}}),
    page("lack-quick-purchase", NTF_CURRENCY_LACK_BUY,
         {.kind = CurrencyKind::Coins, .isBuy = true, .goods = GoodsName::Coins10}),
    page("prop-buy", NTF_BUY_PROP, PropId::ScoreEraser),
    page("prop-use", NTF_PROP_USE_SHOW,
         {PropId::EscapeEraser, "您的逃跑次数： 3", "您将使用1个逃跑清零擦，清除游戏逃跑次数"}),
    page("prop-use-offer", NTF_PROP_USE_TIP_SHOW, PropId::ScoreEraser),
    {"shop-exchange", openCenter},
    {"shop-exchange-bonus-and-sold-out", showBonusAndSoldOut},
    page("exchange-order-at-rate", NTF_EXCHANGE_DIALOG, kBeans),
    page("exchange-order-item", NTF_EXCHANGE_DIALOG, kCredit),
    page("exchange-order-phone", NTF_EXCHANGE_FEE_DIALOG, kCredit),
    {"shop-exchange-success", showSuccess},
    page("exchange-no-tickets", NTF_TICKET_NOT_ENOUGH),
    page("exchange-detail", NTF_EXCHANGE_DETAIL, {.type = RealGoods, .name = "安化黑茶礼盒"}),
    page("exchange-records-empty", NTF_EXCHANGE_CENTER_CREATE, ExchangeTab::Records),
    {"shop-exchange-records", showRecords},
    bubblePage("help", "button/btn_question_mark.png"),
    bubblePage("warning", "button/btn_warning.png"),
    page("free-beans", EVT_GET_FREEMONEY),
    {"shop-free-beans-review", askForReview},
};

}  // namespace
