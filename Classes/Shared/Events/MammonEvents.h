#pragma once

#include "Shared/Events/Event.h"
#include "Shared/Records/MammonRecords.h"
#include "Shared/Records/RequestMode.h"

#include <optional>
#include <string>

// Without a parameter the request is the player's own: visible, and refused while another is under way.
inline constexpr Event<std::optional<RequestMode>> EVT_MAMMON_CONFIG{"EVT_MAMMON_CONFIG"};
inline constexpr Event<QYMAMMONDEPOSIT> EVT_MAMMON_DEPOSIT{"EVT_MAMMON_DEPOSIT"};
inline constexpr Event<MAMMON_TYPE> EVT_MAMMON_DRAW{"EVT_MAMMON_DRAW"};

inline constexpr Event<> NTF_MAMMON_DIALOG_SHOW{"NTF_MAMMON_DIALOG_SHOW"};
inline constexpr Event<> NTF_MAMMON_DIALOG_REMOVE{"NTF_MAMMON_DIALOG_REMOVE"};
inline constexpr Event<> NTF_MAMMON_UPDATE_VIEW{"NTF_MAMMON_UPDATE_VIEW"};
inline constexpr Event<> NTF_MAMMON_START_DRAW{"NTF_MAMMON_START_DRAW"};

inline constexpr Event<> NTF_MAMMON_BUTTON_SHOW{"NTF_MAMMON_BUTTON_SHOW"};
inline constexpr Event<> NTF_MAMMON_BUTTON_UPDATE{"NTF_MAMMON_BUTTON_UPDATE"};
inline constexpr Event<int> NTF_MAMMON_DEPOSIT_UPDATE{"NTF_MAMMON_DEPOSIT_UPDATE"};  // the beans deposited
inline constexpr Event<std::string> NTF_MAMMON_HIDE{"NTF_MAMMON_HIDE"};  // the prize, for the bubble at the button
