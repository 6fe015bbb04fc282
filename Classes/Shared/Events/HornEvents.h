/*
 * Declares the typed events by which a horn message is sent and announced, its links are followed,
 * and its bar and dialogs are driven. The type in angle brackets is the payload that sender and
 * listener share; Event<> carries nothing.
 */
#pragma once

#include "Shared/Events/Event.h"
#include "Shared/Records/HornRecords.h"
#include "Shared/Records/UserRecords.h"

inline constexpr Event<PlayerHornRequest> EVT_SEND_PLAYER_HORN{"EVT_SEND_PLAYER_HORN"};
inline constexpr Event<UseHornResult> NTF_USE_HORN_RESULT{"NTF_USE_HORN_RESULT"};
inline constexpr Event<QYHORNINFO> NTF_NEW_HORN{"NTF_NEW_HORN"};

// The links inside a message.
inline constexpr Event<UserId> EVT_HORN_USER_INFO{"EVT_HORN_USER_INFO"};
inline constexpr Event<int> EVT_HORN_JOIN_PRIVY{"EVT_HORN_JOIN_PRIVY"};  // the room number
// Unlike the private-room link, this one and the next carry no number, so a listener gets no
// target from the event.
inline constexpr Event<> NTF_HORN_JOIN_ATTACHED{"NTF_HORN_JOIN_ATTACHED"};
inline constexpr Event<> NTF_HORN_JOIN_COMPETITION{"NTF_HORN_JOIN_COMPETITION"};
inline constexpr Event<QYDISPLAYEDINFO> NTF_SHOW_USER_INFO{"NTF_SHOW_USER_INFO"};

// The bar and the dialogs.
inline constexpr Event<> NTF_HORNBAR_DISPLAY_END{"NTF_HORNBAR_DISPLAY_END"};
inline constexpr Event<> NTF_SHOW_HORN_DIALOG{"NTF_SHOW_HORN_DIALOG"};
inline constexpr Event<> NTF_HIDE_HORN_DIALOG{"NTF_HIDE_HORN_DIALOG"};
inline constexpr Event<std::string> NTF_HORN_TIP{"NTF_HORN_TIP"};  // Why a link in a message led nowhere.
inline constexpr Event<HORN_MENU> NTF_MENU_HORN_CLICK{"NTF_MENU_HORN_CLICK"};
