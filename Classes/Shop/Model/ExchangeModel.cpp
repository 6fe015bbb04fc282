/*
 * Stores the exchange centre's replies, filtering the goods once on arrival so that every later
 * read sees the reduced list.
 */
#include "Shop/Model/ExchangeModel.h"

#include "App/Model/Profile.h"
#include "App/Util/Lists.h"

void ExchangeModel::setExchangeTicketConfig(std::vector<QYEXCHANGETICKETCONFIG> goods) {
    if (!profile::isMobileFeeEnabled()) {
        // The profile is read only here, so a later change of the setting takes effect with the
        // next configuration.
        std::erase_if(goods, [](const QYEXCHANGETICKETCONFIG& item) {
            return item.type == ExchangeGoodsType::PhoneFee || item.type == ExchangeGoodsType::RealGoods;
        });
    }
    m_state.goods = std::move(goods);
}

QYEXCHANGETICKETCONFIG ExchangeModel::getExchangeMoneyConfig() const {
    const auto* beans = util::findBy(m_state.goods, &QYEXCHANGETICKETCONFIG::type, ExchangeGoodsType::Beans);
    return beans ? *beans : QYEXCHANGETICKETCONFIG{};
}

// Replaces the previous page; records do not accumulate.
void ExchangeModel::setExchangeRecord(std::vector<QYEXCHANGERECORD> records, int page, int totalPages) {
    m_state.records = std::move(records);
    m_state.page = page;
    m_state.totalPages = totalPages;
}
