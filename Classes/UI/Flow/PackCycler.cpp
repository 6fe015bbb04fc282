/*
 * Keeps a list of shop packs and a current position in it, from which next() steps round.
 */
#include "UI/Flow/PackCycler.h"

#include <algorithm>

#include "App/Model/ShopLookups.h"

PackCycler::PackCycler(std::vector<QYSHOPITEMINFO> packs, GoodsName goods) : m_packs(std::move(packs)), m_goods(goods) {
    const auto found = std::ranges::find(m_packs, goods, &QYSHOPITEMINFO::goods);
    // Goods that are not found leave the index at 0, while m_goods keeps them.
    if (found != m_packs.end()) m_index = found - m_packs.begin();
}

PackCycler PackCycler::beans(bool includeSmallest, GoodsName goods) {
    auto packs = config::getSortMoneyShopConfig(false);
    if (includeSmallest) packs.insert(packs.begin(), config::getShopItemInfo(GoodsName::Beans5));
    return {std::move(packs), goods};
}

PackCycler PackCycler::coins(GoodsName goods) {
    return {config::getSortTarVoShopConfig(), goods};
}

void PackCycler::next() {
    // Guards the remainder below against a division by zero.
    if (m_packs.empty()) return;
    // Three packs give the indices 0, 1, 2 and 0 again.
    m_index = (m_index + 1) % m_packs.size();
    m_goods = m_packs[m_index].goods;
}
