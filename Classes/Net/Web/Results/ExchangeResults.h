/*
 * Holds the replies about exchanges, each adding its own fields to WebResult. The outcome replies
 * derive from the goods list reply, so code that takes an ExchangeTicketConfigResult can read
 * ticketlist from them too.
 */
#pragma once

#include <vector>

#include "Net/Web/WebResult.h"
#include "Shared/Records/ExchangeRecords.h"

struct ExchangeTicketConfigResult : WebResult {
    std::vector<QYEXCHANGETICKETCONFIG> ticketlist;
};

// Every exchange answers with its outcome and the goods list as it is afterwards.
struct ExchangeOutcomeResult : ExchangeTicketConfigResult {
    QYEXCHANGERESULT outcome;
};

// These add no fields, but as distinct types they can be told apart by overloads and templates.
struct ExchangeMoneyByTicketResult : ExchangeOutcomeResult {};
struct ExchangeFeeByTicketResult : ExchangeOutcomeResult {};
struct ExchangePropByTicketResult : ExchangeOutcomeResult {};
struct ExchangeMatterByTicketResult : ExchangeOutcomeResult {};
struct ExchangeChipByMoneyResult : ExchangeOutcomeResult {};

struct ExchangeRecordResult : WebResult {
    int page = 0;
    int totalpage = 0;
    std::vector<QYEXCHANGERECORD> records;
};

struct ExchangeDisplayInfoResult : WebResult {
    std::vector<QYEXCHANGEDISPLAYINFO> info;
};
