/*
 * Builds shop rows by joining the fixed pack tables here with the name, product id and price of
 * the goods table, then filters, sorts or searches them. The list functions start from offered(),
 * and the sorted ones, the icon choice and the invite choice build on those lists.
 * getShopItemInfo() reads the tables directly, so it also finds a pack that the lists leave out.
 * No state is kept between calls.
 */
#include "App/Model/ShopLookups.h"

#include <algorithm>
#include <span>

#include "App/Config/Goods.h"
#include "App/Config/Props.h"
#include "App/Framework/AppModel.h"
#include "App/Model/Profile.h"
#include "Shop/Model/ShopModel.h"

namespace config {
namespace {

using enum GoodsName;

// Name, product id and price come from the goods table.
struct Pack {
    GoodsName goods;
    int icon;
    ShopBadge badge;
    int amount;
    const char* promotion = "";
};

struct Shelf {
    std::span<const Pack> packs;
    const char* desc;
};

// The row order is the shelf order, which puts Beans50 first; code that needs price order must go
// through byPrice().
constexpr Pack kBeanPacks[]{
    {Beans50, 2006, ShopBadge::HotSale, 500'000},
    {Beans5, 2002, ShopBadge::None, 50'000},
    {Beans10, 2003, ShopBadge::None, 100'000},
    {Beans100, 2007, ShopBadge::None, 1'000'000, "已多送5万豆"},
    {Beans200, 2008, ShopBadge::SuperValue, 2'000'000, "已多送15万豆"},
    {Beans500, 2009, ShopBadge::SuperValue, 5'000'000, "已多送50万豆"},
    {Beans1000, 2010, ShopBadge::SuperValue, 10'000'000, "已多送150万豆"},
};

constexpr Pack kCoinPacks[]{
    {Coins50, 3003, ShopBadge::HotSale, 5'000}, {Coins10, 3001, ShopBadge::None, 1'000},
    {Coins100, 3004, ShopBadge::None, 10'000},  {Coins200, 3005, ShopBadge::None, 20'000},
    {Coins500, 3006, ShopBadge::None, 50'000},  {Coins1000, 3007, ShopBadge::None, 100'000},
};

constexpr Shelf kBeanShelf{kBeanPacks, ""};
constexpr Shelf kCoinShelf{kCoinPacks, "用于购买道具"};

// The lower bound is exclusive and the upper one inclusive, so the rows meet without overlap. From
// Beans100 on, the upper bound is the pack's amount plus the extra named in its promotion:
// 1'000'000 + 50'000 = 1'050'000.
constexpr QYGOODSCONFIG kShortfalls[]{
    {0, 50'000, Beans5},
    {50'000, 100'000, Beans10},
    {100'000, 500'000, Beans50},
    {500'000, 1'050'000, Beans100},
    {1'050'000, 2'150'000, Beans200},
    {2'150'000, 5'500'000, Beans500},
    {5'500'000, QYGOODSCONFIG::kNoUpperBound, Beans1000},
};

constexpr int kPlainBeansIcon = 2001;
constexpr int kShopIcons[]{1001, 1002, 1003, 2001, 2002, 2003, 2004, 2005, 2006, 2007,
                           2008, 2009, 3001, 3002, 3003, 3004, 3005, 3006, 3007, 4001};

QYSHOPITEMINFO toItem(const Shelf& shelf, const Pack& pack) {
    const GoodsInfo info = getGoodsInfo(pack.goods);
    QYSHOPITEMINFO item;
    item.type = SHOP_TYPE::Coins;  // Bean packs too: the bean tab does not go by this field.
    item.id = info.productId;
    item.name = info.name;
    item.desc = shelf.desc;
    item.cuxiao = pack.promotion;
    item.icon = pack.icon;
    item.style = pack.badge;
    item.cost = info.price;
    item.amount = pack.amount;
    item.goods = pack.goods;
    return item;
}

std::vector<QYSHOPITEMINFO> offered(const Shelf& shelf) {
    std::vector<QYSHOPITEMINFO> items;
    for (const Pack& pack : shelf.packs) {
        // The price is looked up only to classify the pack. As isMorePayTypeEnabled() has the
        // level Always, no pack is dropped at present.
        if (!isLargePayGoods(getGoodsInfo(pack.goods)) || profile::isMorePayTypeEnabled()) {
            items.push_back(toItem(shelf, pack));
        }
    }
    return items;
}

// Works on its own copy, so the caller's list keeps its rows.
std::vector<QYSHOPITEMINFO> without(std::vector<QYSHOPITEMINFO> items, GoodsName goods) {
    std::erase_if(items, [&](const QYSHOPITEMINFO& item) { return item.goods == goods; });
    return items;
}

std::vector<QYSHOPITEMINFO> byPrice(std::vector<QYSHOPITEMINFO> items) {
    // Being stable, the sort leaves packs of equal price in shelf order.
    std::ranges::stable_sort(items, {}, &QYSHOPITEMINFO::cost);
    return items;
}

bool covers(const QYGOODSCONFIG& range, Money amount) {
    // kNoUpperBound is a marker, not an amount, and so is tested before the comparison. An amount
    // of 0 lies in no row.
    return amount > static_cast<Money>(range.minMoney) &&
           (range.maxMoney == QYGOODSCONFIG::kNoUpperBound || amount <= static_cast<Money>(range.maxMoney));
}

}  // namespace

QYSHOPITEMINFO getShopItemInfo(GoodsName goods) {
    for (const Shelf& shelf : {kCoinShelf, kBeanShelf}) {
        const auto pack = std::ranges::find(shelf.packs, goods, &Pack::goods);
        if (pack != shelf.packs.end()) return toItem(shelf, *pack);
    }
    return {};
}

std::string getProductId(GoodsName goods) {
    return getShopItemInfo(goods).id;
}

std::string getShopIcon(GoodsName goods) {
    const QYSHOPITEMINFO item = getShopItemInfo(goods);
    // Goods found on neither shelf give an empty row, which gets the plain icon.
    return getIconFile(item.goods == None ? kPlainBeansIcon : item.icon);
}

std::string getShopIcon(int icon) {
    return std::ranges::count(kShopIcons, icon) > 0 ? getIconFile(icon) : std::string();
}

std::vector<QYSHOPITEMINFO> getMoneyShopConfig(bool includeSmallest) {
    return includeSmallest ? offered(kBeanShelf) : without(offered(kBeanShelf), Beans5);
}

std::vector<QYSHOPITEMINFO> getTarVoShopConfig() {
    return offered(kCoinShelf);
}

std::vector<QYSHOPITEMINFO> getSortMoneyShopConfig(bool skipTenYuan) {
    const auto items = byPrice(getMoneyShopConfig(false));
    return skipTenYuan ? without(items, Beans10) : items;
}

std::vector<QYSHOPITEMINFO> getSortTarVoShopConfig() {
    return byPrice(getTarVoShopConfig());
}

std::string getMoneyIcon(int amount, bool skipTenYuan) {
    const auto items = getSortMoneyShopConfig(skipTenYuan);
    // Needs at least one pack on offer. The starting value serves amounts below every pack.
    int icon = items.front().icon;
    for (const QYSHOPITEMINFO& item : items) {
        // The last pack that fits wins, which is the largest as long as amounts rise with price:
        // 1'200'000 passes Beans50 and Beans100 and ends on icon 2007.
        if (item.amount <= amount) icon = item.icon;
    }
    return getIconFile(icon);
}

GoodsName getGoodsNameByExtraMoney(Money amount) {
    // A lack of 500'000 gives Beans50, and 500'001 gives Beans100.
    const auto* range = std::ranges::find_if(kShortfalls, [&](const auto& row) { return covers(row, amount); });
    if (range == std::end(kShortfalls)) return Beans5;
    return model<ShopModel>().isShopItemAvailable(getGoodsInfo(range->goods).productId) ? range->goods : Beans5;
}

GoodsName getInviteCharge(Money from, Money to, bool includeSmallest) {
    // The smaller amount is subtracted from the larger, so the order of the arguments does not
    // matter.
    const Money difference = std::max(from, to) - std::min(from, to);
    const auto items = byPrice(getMoneyShopConfig(includeSmallest));
    for (const QYSHOPITEMINFO& item : items) {
        // Only the pack's plain amount counts, without the promotion's extra. If prices rise with
        // amounts, a difference of 1'030'000 gives Beans200 here, though kShortfalls would give
        // Beans100.
        if (static_cast<Money>(item.amount) >= difference) return item.goods;
    }
    // Reached when the difference exceeds every pack, for example above 10'000'000.
    return items.back().goods;
}

QYFIRSTPURCHASE getFirstPurchaseConfig() {
    QYFIRSTPURCHASE offer;
    offer.goods = Beans5;
    return offer;
}

QYFIRSTPURCHASE getBrokenFirstPurchaseConfig() {
    return getFirstPurchaseConfig();
}

}  // namespace config
