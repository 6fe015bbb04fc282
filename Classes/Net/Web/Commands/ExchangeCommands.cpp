#include "Net/Web/Commands/Command.h"
#include "Net/Web/Commands/RecordReaders.h"
#include "Net/Web/Results/ExchangeResults.h"

namespace {

QYEXCHANGETICKETCONFIG readGoods(const JsonReader& from) {
    return {.type = from("type"),
            .propId = from("propid"),
            .goodsName = from("goodsname"),
            .goodsDesc = from("goodsdesc"),
            .goodsId = from("goodsid"),
            .iconType = from("icontype"),
            .iconId = from("iconid"),
            .iconUrl = from("iconurl"),
            .countTotal = from("counttotal"),
            .countLeft = from("countleft"),
            .priceType = from("pricetype"),
            .priceValue = from("pricevalue"),
            .extra = from("extra")};
}

void parseExchangeTicketConfig(ExchangeTicketConfigResult& result, const JsonReader& from) {
    result.ticketlist = from.list("ticketlist", readGoods);
    std::erase_if(result.ticketlist, [](const auto& goods) { return goods.propId == kUnlistedProp; });
}

void parseExchangeResult(ExchangeOutcomeResult& result, const JsonReader& from) {
    result.outcome = {.type = from("type"),
                      .status = from("status"),
                      .money = from("money"),
                      .ticket = from("ticket"),
                      .name = from("name"),
                      .orderId = from("orderid")};
    parseExchangeTicketConfig(result, from);
}

QYEXCHANGERECORD readOrder(const JsonReader& from) {
    return {.type = from("type"),
            .status = from("status"),
            .orderId = from("orderid"),
            .freshTime = from("freshtime"),
            .name = from("name"),
            .content = from("content")};
}

void readOrders(ExchangeRecordResult& result, const JsonReader& from) {
    result.page = from("page");
    result.totalpage = from("totalpage");
    result.records = from.list("records", readOrder);
}

void readTicker(ExchangeDisplayInfoResult& result, const JsonReader& from) {
    result.info = from.list("info", [](const JsonReader& line) {
        return QYEXCHANGEDISPLAYINFO{.nick = line("nick"), .name = line("name"), .freshTime = line("freshtime")};
    });
}

using ExchangeTicketConfigCommand = Get<"/ticket/cfg", ExchangeTicketConfigResult, parseExchangeTicketConfig>;
using ExchangeMoneyByTicketCommand = Spend<"/ticket/money/deliver", ExchangeMoneyByTicketResult, parseExchangeResult>;
using ExchangeFeeByTicketCommand = Spend<"/ticket/fee/deliver", ExchangeFeeByTicketResult, parseExchangeResult>;
using ExchangePropByTicketCommand = Spend<"/ticket/prop/deliver", ExchangePropByTicketResult, parseExchangeResult>;
using ExchangeMatterByTicketCommand =
    Spend<"/ticket/realoject/deliver", ExchangeMatterByTicketResult, parseExchangeResult>;
using ExchangeChipByMoneyCommand = Spend<"/ticket/dou2prop/deliver", ExchangeChipByMoneyResult, parseExchangeResult>;
using ExchangeRecordCommand = Get<"/ticket/exchange/record", ExchangeRecordResult, readOrders>;
using ExchangeDisplayInfoCommand = Post<"/ticket/exchange/info", ExchangeDisplayInfoResult, readTicker>;

}  // namespace

bool WebManager::doExchangeTicketConfig(WebCallback<ExchangeTicketConfigResult> callback) {
    return send<ExchangeTicketConfigCommand>(std::move(callback), {});
}

bool WebManager::doExchangeMoneyByTicket(int num, WebCallback<ExchangeMoneyByTicketResult> callback) {
    return send<ExchangeMoneyByTicketCommand>(std::move(callback), {{"num", num}});
}

bool WebManager::doExchangeFeeByTicket(const std::string& goodsId, const std::string& mobile,
                                       const std::string& orderId, WebCallback<ExchangeFeeByTicketResult> callback) {
    return send<ExchangeFeeByTicketCommand>(std::move(callback),
                                            {{"goodsid", goodsId}, {"mobile", mobile}, {"orderid", orderId}});
}

bool WebManager::doExchangePropByTicket(const std::string& goodsId, int num,
                                        WebCallback<ExchangePropByTicketResult> callback) {
    return send<ExchangePropByTicketCommand>(std::move(callback), {{"goodsid", goodsId}, {"num", num}});
}

bool WebManager::doExchangeMatterByTicket(const std::string& goodsId,
                                          WebCallback<ExchangeMatterByTicketResult> callback) {
    return send<ExchangeMatterByTicketCommand>(std::move(callback), {{"goodsid", goodsId}});
}

bool WebManager::doExchangePropByMoney(const std::string& goodsId, int num,
                                       WebCallback<ExchangeChipByMoneyResult> callback) {
    return send<ExchangeChipByMoneyCommand>(std::move(callback), {{"goodsid", goodsId}, {"num", num}});
}

bool WebManager::doExchangeRecord(int page, WebCallback<ExchangeRecordResult> callback) {
    return send<ExchangeRecordCommand>(std::move(callback), {{"page", page}});
}

bool WebManager::doExchangeDisplayInfo(WebCallback<ExchangeDisplayInfoResult> callback) {
    return send<ExchangeDisplayInfoCommand>(std::move(callback), {});
}
