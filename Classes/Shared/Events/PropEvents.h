#pragma once

#include "Shared/Events/Event.h"
#include "Shared/Records/Basics.h"
#include "Shared/Records/RequestMode.h"

inline constexpr Event<RequestMode> EVT_GET_PROPS_INFO{"EVT_GET_PROPS_INFO"};
inline constexpr Event<> EVT_CHARM_CONFIG{"EVT_CHARM_CONFIG"};
inline constexpr Event<> EVT_ERASE_SCORE{"EVT_ERASE_SCORE"};
inline constexpr Event<> EVT_ERASE_ESCAPE{"EVT_ERASE_ESCAPE"};

// The whole bag was replaced.
inline constexpr Event<> NTF_UPDATE_PROPS_INFO{"NTF_UPDATE_PROPS_INFO"};
// The count or the time of one prop changed.
inline constexpr Event<int> NTF_UPDATE_PROP_ITEM{"NTF_UPDATE_PROP_ITEM"};
