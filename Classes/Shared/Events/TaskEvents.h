#pragma once

#include "Shared/Events/Event.h"

#include <string>

inline constexpr Event<> EVT_TASK_INFO{"EVT_TASK_INFO"};
// Carries the task's id in decimal.
inline constexpr Event<std::string> EVT_TASK_REWARD{"EVT_TASK_REWARD"};
// Refreshes the red point in the background.
inline constexpr Event<> EVT_TASK_CHECK{"EVT_TASK_CHECK"};
// Claims rewards on the player's behalf after a hand.
inline constexpr Event<> EVT_TASK_GET_SILENT{"EVT_TASK_GET_SILENT"};

inline constexpr Event<> NTF_TASK_SHOW{"NTF_TASK_SHOW"};
inline constexpr Event<> NTF_TASK_REMOVE{"NTF_TASK_REMOVE"};
inline constexpr Event<> NTF_TASK_UPDATE{"NTF_TASK_UPDATE"};
inline constexpr Event<> NTF_TASK_UPDATE_FLAG{"NTF_TASK_UPDATE_FLAG"};
