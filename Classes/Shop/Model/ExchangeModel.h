#pragma once

#include "App/Framework/Model.h"
#include "Shared/Records/ExchangeRecords.h"

#include <utility>
#include <vector>

// What the exchange centre shows: its goods, one page of the player's orders, the ticker and the last outcome.
class ExchangeModel : public Model {
public:
    static constexpr auto NAME = "ExchangeModel";

    void reset() override { m_state = {}; }

    // Leaves out phone credit and real goods while they may not be offered.
    void setExchangeTicketConfig(std::vector<QYEXCHANGETICKETCONFIG> goods);
    std::vector<QYEXCHANGETICKETCONFIG> getExchangeTicketConfig() const { return m_state.goods; }

    // The item that gives beans for tickets, or an empty record.
    QYEXCHANGETICKETCONFIG getExchangeMoneyConfig() const;

    void setExchangeRecord(std::vector<QYEXCHANGERECORD> records, int page, int totalPages);
    std::vector<QYEXCHANGERECORD> getExchangeRecord() const { return m_state.records; }
    int getCurRecordPage() const { return m_state.page; }
    int getTotalRecordPage() const { return m_state.totalPages; }

    void setExchangeDisplayInfo(std::vector<QYEXCHANGEDISPLAYINFO> lines) { m_state.ticker = std::move(lines); }
    std::vector<QYEXCHANGEDISPLAYINFO> getExchangeDisplayInfo() const { return m_state.ticker; }

    void setExchangeResult(QYEXCHANGERESULT result) { m_state.result = std::move(result); }
    QYEXCHANGERESULT getExchangeResult() const { return m_state.result; }

private:
    struct State {
        std::vector<QYEXCHANGETICKETCONFIG> goods;
        std::vector<QYEXCHANGERECORD> records;
        int page = 0;
        int totalPages = 0;
        std::vector<QYEXCHANGEDISPLAYINFO> ticker;
        QYEXCHANGERESULT result;
    };

    State m_state;
};
