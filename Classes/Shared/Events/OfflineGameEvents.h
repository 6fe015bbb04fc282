#pragma once

#include "Shared/Events/Event.h"
#include "Shared/Records/Basics.h"
#include "Shared/Records/GameRuleRecords.h"

// The events around a game against robots.

inline constexpr Event<PLAY_TYPE> NTF_OFFLINE_ENTER{"NTF_OFFLINE_ENTER"};
inline constexpr Event<> EVT_OFFLINE_GAME_START{"EVT_OFFLINE_GAME_START"};
inline constexpr Event<> EVT_OFFLINE_GAME_RESTART{"EVT_OFFLINE_GAME_RESTART"};
inline constexpr Event<> EVT_OFFLINE_GAME_END{"EVT_OFFLINE_GAME_END"};  // Asks first while a hand is running.
inline constexpr Event<> EVT_OFFLINE_ESCAPE{"EVT_OFFLINE_ESCAPE"};      // Leaves without asking.
inline constexpr Event<> NTF_OFFLINE_EXP{"NTF_OFFLINE_EXP"};            // The stored record has changed.

inline constexpr Event<> NTF_OFFLINE_TEST_DIALOG{"NTF_OFFLINE_TEST_DIALOG"};
inline constexpr Event<TestDeal> EVT_OFFLINE_TEST_START{"EVT_OFFLINE_TEST_START"};
