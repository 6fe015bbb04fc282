/*
 * Declares the events for fetching the sign-in state, signing in, and refreshing its dialog, menu
 * date and red mark.
 */
#pragma once

#include "Shared/Events/Event.h"
#include "Shared/Records/SignRecords.h"

inline constexpr Event<> EVT_GET_SIGNINFO{"EVT_GET_SIGNINFO"};
inline constexpr Event<> EVT_SIGN_OPT{"EVT_SIGN_OPT"};
inline constexpr Event<> EVT_RESIGN{"EVT_RESIGN"};

/* The sender picks the SIGN_TYPE; removal needs none. */
inline constexpr Event<SIGN_TYPE> NTF_SIGN_SHOW{"NTF_SIGN_SHOW"};
inline constexpr Event<> NTF_SIGN_REMOVE{"NTF_SIGN_REMOVE"};
inline constexpr Event<> NTF_SIGNDIALOG_UPDATE{"NTF_SIGNDIALOG_UPDATE"};
inline constexpr Event<> NTF_SIGN_MENU_DATE{"NTF_SIGN_MENU_DATE"};
inline constexpr Event<> NTF_UPDATE_SIGN_RED{"NTF_UPDATE_SIGN_RED"};
