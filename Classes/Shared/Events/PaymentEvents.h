#pragma once

#include "Engine/Core/Value.h"
#include "Shared/Events/Event.h"
#include "Shared/Records/PaymentRecords.h"

// Starts a purchase, for a feature that cannot call Payment::pay itself.
inline constexpr Event<GoodsName> EVT_PAY{"EVT_PAY"};

// Resumes a purchase after the real-name tip. As a QYEVENTINFO holds it meanwhile, the goods travel in a map.
inline constexpr Event<engine::ValueMap> EVT_PAY_IMMEDIATE{"EVT_PAY_IMMEDIATE"};
inline constexpr auto kGoodsNameKey = "goodsname";

inline constexpr Event<> EVT_CHECK_DELIVER{"EVT_CHECK_DELIVER"};
inline constexpr Event<> NTF_DELIVER_SUCCESS{"NTF_DELIVER_SUCCESS"};
inline constexpr Event<> NTF_SHOW_BUY_MONEY{"NTF_SHOW_BUY_MONEY"};
inline constexpr Event<> NTF_SHOW_PAYMENT{"NTF_SHOW_PAYMENT"};

inline constexpr Event<> EVT_CHECK_FIRST_PURCHASE{"EVT_CHECK_FIRST_PURCHASE"};
inline constexpr Event<> EVT_GET_FIRSTPURCHASE_INFO{"EVT_GET_FIRSTPURCHASE_INFO"};
inline constexpr Event<> NTF_FIRST_PURCHASE_STATUS{"NTF_FIRST_PURCHASE_STATUS"};
inline constexpr Event<FirstPurchaseOffer> NTF_FIRST_PURCHASE_SHOW{"NTF_FIRST_PURCHASE_SHOW"};

// The offer to a player who has run out of beans at a table.
inline constexpr Event<> EVT_GET_BROKEN_FIRSTPURCHASE{"EVT_GET_BROKEN_FIRSTPURCHASE"};
inline constexpr Event<> NTF_FREECHARGE_SHOW{"NTF_FREECHARGE_SHOW"};
inline constexpr Event<> NTF_REMOVE_FREECHARGE{"NTF_REMOVE_FREECHARGE"};
