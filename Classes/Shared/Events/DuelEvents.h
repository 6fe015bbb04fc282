/*
 * Declares the events of the duel match, from fetching its configuration and joining to the
 * loser's choice and the notices for its views.
 */
#pragma once

#include "Shared/Events/Event.h"
#include "Shared/Records/DuelRecords.h"
#include "Shared/Records/RequestMode.h"

// A visible request opens the entry dialog.
inline constexpr Event<RequestMode> EVT_GET_DUELMATCH_CONFIG{"EVT_GET_DUELMATCH_CONFIG"};
inline constexpr Event<> EVT_DUELMATCH_OPTION{"EVT_DUELMATCH_OPTION"};
inline constexpr Event<> EVT_CHECK_DUELMATCH_ENTER{"EVT_CHECK_DUELMATCH_ENTER"};
// The `DUEL_ENTRY` value travels with the request, so the sender has to settle on it first.
inline constexpr Event<DUEL_ENTRY> EVT_JOIN_DUELMATCH{"EVT_JOIN_DUELMATCH"};

// The loser asks for revenge, or gives up.
inline constexpr Event<> EVT_DUELMATCH_CHALLENGE_WIN{"EVT_DUELMATCH_CHALLENGE_WIN"};
inline constexpr Event<> EVT_DUELMATCH_COUNT_END{"EVT_DUELMATCH_COUNT_END"};

inline constexpr Event<> NTF_UPDATE_DUELMATCH_RED{"NTF_UPDATE_DUELMATCH_RED"};
inline constexpr Event<> NTF_DUELMATCH_ENTER_SHOW{"NTF_DUELMATCH_ENTER_SHOW"};
inline constexpr Event<> NTF_DUELMATCH_SHOW_UPLIMIT{"NTF_DUELMATCH_SHOW_UPLIMIT"};
inline constexpr Event<DUEL_MENU> NTF_DUELMATCH_LOCK_MENU{"NTF_DUELMATCH_LOCK_MENU"};
// The payload selects the dialog, so one event serves every `RELIVE_DIALOG` value.
inline constexpr Event<RELIVE_DIALOG> NTF_DUELMATCH_MONEY_LACK{"NTF_DUELMATCH_MONEY_LACK"};
