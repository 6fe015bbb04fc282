#pragma once

#include <string>
#include <vector>

#include "Shared/Records/PaymentRecords.h"

// The packs sold for real money and the channels through which they are paid.

// The row of goods that are not in the table.
inline const GoodsInfo oDefaultGood;

GoodsInfo getGoodsInfo(GoodsName goods);
GoodsInfo getGoodsInfo(const std::string& productId);
GoodsInfo getGoodsInfoSMS(GoodsName goods);

// 500 yuan or more.
bool isLargePayGoods(const GoodsInfo& info);

bool getSupportApplePay(GoodsName goods);

// The channels on offer, in the order shown.
std::vector<PayTypeInfo> payTypes();

// The factor on the price when paying through that channel.
float getPayDiscount(PayType type);
