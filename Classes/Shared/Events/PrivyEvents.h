/*
 * Declares the events of private rooms: fetching the configuration and rules, creating or joining
 * a room, showing its dialogs, and looking up the records of past series. Requests carry what
 * identifies their target, such as a room number or a report id.
 */
#pragma once

#include "Shared/Events/Event.h"
#include "Shared/Records/PrivyRecords.h"

#include <string>

inline constexpr Event<> EVT_PRIVY_CONFIG{"EVT_PRIVY_CONFIG"};
inline constexpr Event<PrivyRuleRequest> EVT_PRIVY_RULE_CONFIG{"EVT_PRIVY_RULE_CONFIG"};
inline constexpr Event<QYPRIVYCREATE> EVT_PRIVY_CREATE{"EVT_PRIVY_CREATE"};

// These three carry the room number.
inline constexpr Event<int> EVT_PRIVY_JOIN_TABLE{"EVT_PRIVY_JOIN_TABLE"};
inline constexpr Event<int> EVT_PRIVY_ROOM_INFO{"EVT_PRIVY_ROOM_INFO"};
// Takes the same data as EVT_PRIVY_ROOM_INFO; the choice of event, not a flag, makes the request
// silent.
inline constexpr Event<int> EVT_SILENT_PRIVY_ROOM_INFO{"EVT_SILENT_PRIVY_ROOM_INFO"};

inline constexpr Event<PRIVY_DIALOG> NTF_SHOW_PRIVY_DIALOG{"NTF_SHOW_PRIVY_DIALOG"};
inline constexpr Event<PRIVY_DIALOG> NTF_HIDE_PRIVY_DIALOG{"NTF_HIDE_PRIVY_DIALOG"};
inline constexpr Event<QYPLAYCONFIG> NTF_PRIVY_RULE_CONFIG{"NTF_PRIVY_RULE_CONFIG"};
inline constexpr Event<> NTF_UPDATE_RULE_PANNEL{"NTF_UPDATE_RULE_PANNEL"};

// The records of past series. A detail is asked for by its report id.
inline constexpr Event<> EVT_GET_PRIVY_RECORD_ABSTRACT{"EVT_GET_PRIVY_RECORD_ABSTRACT"};
inline constexpr Event<std::string> EVT_GET_PRIVY_RECORD_DETAIL{"EVT_GET_PRIVY_RECORD_DETAIL"};
inline constexpr Event<> NTF_SHOW_RECORD_ABSTRACT{"NTF_SHOW_RECORD_ABSTRACT"};
// Carries neither the report id nor the detail, so a listener has to get both from elsewhere.
inline constexpr Event<> NTF_SHOW_RECORD_DETAIL{"NTF_SHOW_RECORD_DETAIL"};
inline constexpr Event<> NTF_REMOVE_RECORD_ABSTRACT{"NTF_REMOVE_RECORD_ABSTRACT"};
inline constexpr Event<> NTF_REMOVE_RECORD_DETAIL{"NTF_REMOVE_RECORD_DETAIL"};
