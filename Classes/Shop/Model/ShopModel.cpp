/*
 * Holds one list of shop items, the server's followed by the built-in packs, and answers lookups
 * by tab, prop id or item id from it. Results are copies, and a failed lookup gives a record with
 * an empty id, which isShopItemAvailable() relies on.
 */
#include "Shop/Model/ShopModel.h"

#include "App/Config/Goods.h"
#include "App/Model/Profile.h"
#include "App/Model/ShopLookups.h"
#include "App/Util/Lists.h"
#include "Shared/Events/PaymentEvents.h"

void ShopModel::setShopInfo(QYSHOPCONFIG serverItems) {
    // Replaces the whole list before the packs are appended, so a second configuration does not
    // double them.
    m_state.items = std::move(serverItems);
    for (const auto& packs : {config::getMoneyShopConfig(true), config::getTarVoShopConfig()}) {
        m_state.items.insert(m_state.items.end(), packs.begin(), packs.end());
    }
}

std::vector<QYSHOPITEMINFO> ShopModel::getShopInfo(SHOP_TYPE tab) const {
    return util::filter(m_state.items, [&](const QYSHOPITEMINFO& item) { return item.type == tab; });
}

QYSHOPITEMINFO ShopModel::getShopPropsById(int propId) const {
    const QYSHOPITEMINFO* item = util::findBy(m_state.items, &QYSHOPITEMINFO::buypropid, propId);
    // Even with no match the goods name is Beans10, so callers must test the id to see whether
    // anything was found.
    return item ? *item : QYSHOPITEMINFO{.goods = GoodsName::Beans10};
}

QYSHOPITEMINFO ShopModel::getShopPropsBySId(const std::string& id) const {
    const QYSHOPITEMINFO* item = util::findBy(m_state.items, &QYSHOPITEMINFO::id, id);
    return item ? *item : QYSHOPITEMINFO{};
}

std::vector<QYATTACHEDGAMESHOPINFO> ShopModel::getAttachedGameShopInfo() const {
    const std::vector<QYATTACHEDGAMESHOPINFO> packs{
        {"5元", "￥5", 50000, 0, 0, GoodsName::Beans5},
        {"10元", "￥10", 100000, 0, 1, GoodsName::Beans10},
        {"50元", "￥50", 500000, 0, 2, GoodsName::Beans50},
        {"100元", "￥100", 1000000, 50000, 5, GoodsName::Beans100},
        {"200元", "￥200", 2000000, 150000, 6, GoodsName::Beans200},
        {"500元", "￥500", 5000000, 500000, 6, GoodsName::Beans500},
        {"1000元", "￥1000", 10000000, 1500000, 6, GoodsName::Beans1000},
    };
    // Packs whose goods count as a large payment are offered only while more payment types are
    // enabled.
    return util::filter(packs, [](const QYATTACHEDGAMESHOPINFO& pack) {
        return profile::isMorePayTypeEnabled() || !isLargePayGoods(getGoodsInfo(pack.goodsName));
    });
}

void ShopModel::setFirstPurchaseStatus(FirstPurchaseStatus status) {
    m_state.firstPurchaseStatus = status;
    // Sent after the status is stored, so listeners that query the model see the new value. It is
    // sent even when the status did not change.
    dispatchEvent(NTF_FIRST_PURCHASE_STATUS);
}
