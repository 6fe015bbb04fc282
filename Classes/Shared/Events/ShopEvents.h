#pragma once

#include "Engine/Core/Value.h"
#include "Shared/Events/Event.h"
#include "Shared/Records/ShopRecords.h"

inline constexpr Event<ShopConfigRequest> EVT_GET_SHOPCONFIG{"EVT_GET_SHOPCONFIG"};
inline constexpr Event<> NTF_GET_SHOPPROPCFG_END{"NTF_GET_SHOPPROPCFG_END"};
inline constexpr Event<SHOP_TYPE> NTF_SHOP_SHOW{"NTF_SHOP_SHOW"};
inline constexpr Event<> NTF_SHOP_REMOVE{"NTF_SHOP_REMOVE"};

inline constexpr Event<int> NTF_BUY_PROP{"NTF_BUY_PROP"};
inline constexpr Event<> NTF_BUY_PROP_REMOVE{"NTF_BUY_PROP_REMOVE"};
inline constexpr Event<PropPurchase> EVT_PROP_BUY{"EVT_PROP_BUY"};

// Offers to use a clearing card that has just been bought.
inline constexpr Event<> NTF_PROP_USE_TIP{"NTF_PROP_USE_TIP"};
inline constexpr Event<int> NTF_PROP_USE_TIP_SHOW{"NTF_PROP_USE_TIP_SHOW"};
inline constexpr Event<> NTF_PROP_USE_TIP_REMOVE{"NTF_PROP_USE_TIP_REMOVE"};
inline constexpr Event<PropUsePrompt> NTF_PROP_USE_SHOW{"NTF_PROP_USE_SHOW"};
inline constexpr Event<> NTF_PROP_USE_REMOVE{"NTF_PROP_USE_REMOVE"};

// Says what is missing and leads on from there.
inline constexpr Event<QYCURRENCYLACKDATA> NTF_CURRENCY_LACK_SHOW{"NTF_CURRENCY_LACK_SHOW"};
// Opens the quick purchase.
inline constexpr Event<QYCURRENCYLACKDATA> NTF_CURRENCY_LACK_BUY{"NTF_CURRENCY_LACK_BUY"};
// Carries the "erroptions" of a refused entry: "minmoney" and "money", both as decimal texts.
inline constexpr Event<engine::ValueMap> NTF_MONEY_LACK{"NTF_MONEY_LACK"};
