#pragma once

#include <string>
#include <vector>

#include "Shared/Records/ShopRecords.h"

// Which packs a screen offers, in which order and with which icon. The lists leave out large packs unless
// `profile::isMorePayTypeEnabled`.
namespace config {

// An empty row for goods that neither shop sells.
QYSHOPITEMINFO getShopItemInfo(GoodsName goods);
std::string getProductId(GoodsName goods);
std::string getShopIcon(GoodsName goods);

// Empty for a number that is no shop icon.
std::string getShopIcon(int icon);

// The bean packs and the coin packs in the order of the shop's shelves.
std::vector<QYSHOPITEMINFO> getMoneyShopConfig(bool includeSmallest);
std::vector<QYSHOPITEMINFO> getTarVoShopConfig();

// By price. The bean list never has the 5-yuan pack, and lacks the 10-yuan one too if asked.
std::vector<QYSHOPITEMINFO> getSortMoneyShopConfig(bool skipTenYuan);
std::vector<QYSHOPITEMINFO> getSortTarVoShopConfig();

// The icon of the largest pack that gives no more than the amount, or of the smallest pack.
std::string getMoneyIcon(int amount, bool skipTenYuan);

// The pack to recommend to a player who lacks that many beans; the smallest if the shop does not offer it.
GoodsName getGoodsNameByExtraMoney(Money amount);

// The cheapest pack that covers the difference of two amounts, or the largest.
GoodsName getInviteCharge(Money from, Money to, bool includeSmallest);

QYFIRSTPURCHASE getFirstPurchaseConfig();
QYFIRSTPURCHASE getBrokenFirstPurchaseConfig();

}  // namespace config
