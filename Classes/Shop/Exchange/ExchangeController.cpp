/*
 * Sends the requests of the exchange centre to the web service and brings the answers into the
 * models. EVT_EXCHANGE is the single way in, and its type selects the request. Each accepted reply
 * is stored first and announced with NTF_EXCHANGE afterwards, because the receivers read the
 * models and not the reply. The five exchanges share one callback, made by awaitOutcome, which
 * passes a success on to settle.
 */
#include "Shop/Exchange/ExchangeController.h"

#include "App/Model/UserModel.h"
#include "Net/Web/Results/ExchangeResults.h"
#include "Net/Web/WebManager.h"
#include "Shared/Events/AccountEvents.h"
#include "Shared/Events/ExchangeEvents.h"
#include "Shared/Events/PropEvents.h"
#include "Shop/Model/ExchangeModel.h"
#include "Shop/Model/PropModel.h"
#include "UI/Flow/Replies.h"

using enum ExchangeRequestType;

namespace {

// The common end of the requests that show the waiting indicator. It is hidden whatever the code,
// so a failed request can't leave it up; the result tells whether the reply may be used.
bool endRequest(const char* logName, const WebResult& reply) {
    engine::log("ExchangeController::%s >>> %d", logName, reply.code);
    hideWaiting();
    return acceptReply(reply);
}

// Applies a successful exchange to the local balances, so they are right before the server is
// asked again. Everything is stored ahead of NTF_EXCHANGE, whose receiver builds the goods list
// from these models.
void settle(ExchangeRequestType type, const ExchangeOutcomeResult& reply) {
    const QYEXCHANGERESULT& outcome = reply.outcome;
    // The server reports what was spent as "ticket" even when it was beans.
    if (type == PropByMoney) {
        // An outcome of 500 lowers the beans by 500 here, and the tickets stay untouched.
        model<UserModel>().addMyMoney(-std::int64_t{outcome.ticket});
    } else {
        model<PropModel>().decreasePropNum(PropId::Ticket, outcome.ticket);
    }
    // This kind changes both balances: the tickets were lowered above, and the beans received are
    // added now.
    if (type == MoneyByTicket) model<UserModel>().addMyMoney(outcome.money);

    model<ExchangeModel>().setExchangeTicketConfig(reply.ticketlist);
    model<ExchangeModel>().setExchangeResult(outcome);
    dispatchEvent(NTF_EXCHANGE, type);
    // The props received are not added locally, so their counts are fetched, silently because the
    // player is already looking at the result.
    if (type == PropByTicket || type == PropByMoney) dispatchEvent(EVT_GET_PROPS_INFO, RequestMode::Silent);
}

}  // namespace

ExchangeController::ExchangeController() : Controller(NAME) {
    on(EVT_EXCHANGE, &ExchangeController::onExchange);
}

// Each kind uses only some fields of the request: records need the page, phone credit the phone
// number and order id, and the two lists nothing.
void ExchangeController::onExchange(const QYEXCHANGEREQUEST& request) {
    switch (request.type) {
        case GoodsList: return doExchangeTicketConfig();
        case Records: return doExchangeRecord(request.page);
        case MoneyByTicket: return doExchangeMoneyByTicket(request.num);
        case FeeByTicket: return doExchangeFeeByTicket(request.goodsId, request.phoneNum, request.orderId);
        case PropByTicket: return doExchangePropByTicket(request.goodsId, request.num);
        case MatterByTicket: return doExchangeMatterByTicket(request.goodsId);
        case PropByMoney: return doExchangePropByMoney(request.goodsId, request.num);
        case DisplayInfo: return doExchangeDisplayInfo();
    }
}

void ExchangeController::doExchangeTicketConfig() {
    showWaiting();
    engine::log("ExchangeController::doExchangeTicketConfig");
    app->web->doExchangeTicketConfig(guarded(&ExchangeController::onExchangeTicketConfigComplete));
}

// A refused reply leaves the model and the view as they were.
void ExchangeController::onExchangeTicketConfigComplete(const ExchangeTicketConfigResult& reply) {
    if (!endRequest("onExchangeTicketConfigComplete", reply)) return;
    model<ExchangeModel>().setExchangeTicketConfig(reply.ticketlist);
    dispatchEvent(NTF_EXCHANGE, GoodsList);
    // The ticker is asked for after each goods list that loads, and so needs no request from the
    // dialog.
    dispatchEvent(EVT_EXCHANGE, {.type = DisplayInfo});
}

void ExchangeController::doExchangeRecord(int page) {
    showWaiting();
    engine::log("ExchangeController::doExchangeRecord >>> page=%d", page);
    app->web->doExchangeRecord(page, guarded(&ExchangeController::onExchangeRecordComplete));
}

// The page and the page total are stored with the records, since the view is built from all three.
void ExchangeController::onExchangeRecordComplete(const ExchangeRecordResult& reply) {
    if (!endRequest("onExchangeRecordComplete", reply)) return;
    model<ExchangeModel>().setExchangeRecord(reply.records, reply.page, reply.totalpage);
    dispatchEvent(NTF_EXCHANGE, Records);
}

void ExchangeController::doExchangeDisplayInfo() {
    engine::log("ExchangeController::doExchangeInfo >>>");
    app->web->doExchangeDisplayInfo(guarded(&ExchangeController::onExchangeInfoComplete));
}

// The ticker has no waiting indicator; one that is up belongs to another request.
void ExchangeController::onExchangeInfoComplete(const ExchangeDisplayInfoResult& reply) {
    engine::log("ExchangeController::onExchangeInfoComplete >>> code=%d", reply.code);
    // A positive code ends here with the server's reason as a toast. The other codes go through
    // acceptReply, which is told to leave the indicator alone.
    if (reply.code > 0) return toast(reply.reason);
    if (!acceptReply(reply, {.keepsWaiting = true})) return;
    model<ExchangeModel>().setExchangeDisplayInfo(reply.info);
    dispatchEvent(NTF_EXCHANGE, DisplayInfo);
}

void ExchangeController::doExchangeMoneyByTicket(int num) {
    engine::log("ExchangeController::doExchangeMoneyByTicket >>> num=%d", num);
    // awaitOutcome is evaluated as an argument, so the waiting indicator is up before the request
    // is sent. The other exchanges do the same.
    app->web->doExchangeMoneyByTicket(num, awaitOutcome(MoneyByTicket, "onExchangeMoneyByTicketComplete"));
}

void ExchangeController::doExchangeFeeByTicket(const std::string& goodsId, const std::string& phoneNum,
                                               const std::string& orderId) {
    // The phone number is masked to keep personal data out of the log.
    engine::log("ExchangeController::doExchangeFeeByTicket >>> goodsid=%s, phonenum=***", goodsId);
    app->web->doExchangeFeeByTicket(goodsId, phoneNum, orderId,
                                    awaitOutcome(FeeByTicket, "onExchangeFeeByTicketComplete"));
}

void ExchangeController::doExchangePropByTicket(const std::string& goodsId, int num) {
    engine::log("ExchangeController::doExchangePropByTicket >>> goodsid=%s", goodsId);
    app->web->doExchangePropByTicket(goodsId, num, awaitOutcome(PropByTicket, "onExchangePropByTicketComplete"));
}

void ExchangeController::doExchangeMatterByTicket(const std::string& goodsId) {
    engine::log("ExchangeController::doExchangeMatterByTicket >>> goodsid=%s", goodsId);
    app->web->doExchangeMatterByTicket(goodsId, awaitOutcome(MatterByTicket, "onExchangeMatterByTicketComplete"));
}

void ExchangeController::doExchangePropByMoney(const std::string& goodsId, int num) {
    engine::log("ExchangeController::doExchangePropByMoney >>> num=%d", num);
    app->web->doExchangePropByMoney(goodsId, num, awaitOutcome(PropByMoney, "onExchangePropByMoneyComplete"));
}

// `type` is captured because settle must know which balance was spent. `logName` is kept as a bare
// pointer until the reply comes, so it has to be a string literal or live as long.
WebCallback<ExchangeOutcomeResult> ExchangeController::awaitOutcome(ExchangeRequestType type, const char* logName) {
    showWaiting();
    return guarded([type, logName](const ExchangeOutcomeResult& reply) {
        if (endRequest(logName, reply)) return settle(type, reply);
        // A refusal with a code of 0 or more is a real answer, and the balances stand. Only a
        // negative code goes on to fetch them again.
        if (reply.code >= 0) return;
        // Without its answer the exchange may still have been made: the centre shows what the server says is left.
        dispatchEvent(EVT_GET_GAMEINFO, model<UserModel>().getMyUserId());
        dispatchEvent(EVT_GET_PROPS_INFO, RequestMode::Silent);
    });
}
