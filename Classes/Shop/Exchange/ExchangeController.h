#pragma once

#include "App/Framework/Controller.h"
#include "Net/Web/WebCallback.h"
#include "Shared/Records/ExchangeRecords.h"

struct ExchangeOutcomeResult;

// Runs the requests of the exchange centre, and reports each success with NTF_EXCHANGE.
class ExchangeController : public Controller {
public:
    static constexpr auto NAME = "ExchangeController";

    ExchangeController();

private:
    void onExchange(const QYEXCHANGEREQUEST& request);

    void doExchangeTicketConfig();
    void doExchangeRecord(int page);
    void doExchangeMoneyByTicket(int num);
    void doExchangeFeeByTicket(const std::string& goodsId, const std::string& phoneNum, const std::string& orderId);
    void doExchangePropByTicket(const std::string& goodsId, int num);
    void doExchangeMatterByTicket(const std::string& goodsId);
    void doExchangePropByMoney(const std::string& goodsId, int num);
    void doExchangeDisplayInfo();

    void onExchangeTicketConfigComplete(const ExchangeTicketConfigResult& reply);
    void onExchangeRecordComplete(const ExchangeRecordResult& reply);
    void onExchangeInfoComplete(const ExchangeDisplayInfoResult& reply);
    // Shows the waiting indicator and gives the callback that ends an exchange; `logName` is how the log calls it.
    WebCallback<ExchangeOutcomeResult> awaitOutcome(ExchangeRequestType type, const char* logName);
};
