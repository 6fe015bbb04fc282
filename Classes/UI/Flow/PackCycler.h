#pragma once

#include <vector>

#include "Shared/Records/ShopRecords.h"

// The pack on offer in a dialog whose player may step through the others, by price and round again. Goods that are not
// among the packs stay on offer until the first step, which leads to the second pack.
class PackCycler {
public:
    PackCycler(std::vector<QYSHOPITEMINFO> packs, GoodsName goods);

    static PackCycler beans(bool includeSmallest, GoodsName goods);
    static PackCycler coins(GoodsName goods);

    GoodsName goods() const { return m_goods; }
    // Without packs it changes nothing.
    void next();

private:
    std::vector<QYSHOPITEMINFO> m_packs;
    GoodsName m_goods;
    std::size_t m_index = 0;
};
