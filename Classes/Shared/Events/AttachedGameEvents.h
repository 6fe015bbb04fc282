#pragma once

#include "Shared/Events/Event.h"
#include "Shared/Records/AttachedGameRecords.h"
#include "Shared/Records/RequestMode.h"

// A visible request opens the list of games.
inline constexpr Event<RequestMode> EVT_ATTACHED_GAME_CONFIG{"EVT_ATTACHED_GAME_CONFIG"};
// Starts the game of this id, or downloads it when it is missing or out of date.
inline constexpr Event<int> EVT_ATTACHED_GAME_DOWNLOAD{"EVT_ATTACHED_GAME_DOWNLOAD"};

inline constexpr Event<> NTF_ATTACHED_GAME_LIST{"NTF_ATTACHED_GAME_LIST"};
inline constexpr Event<int> NTF_NEW_VERSION_TIP{"NTF_NEW_VERSION_TIP"};  // the game id
inline constexpr Event<DownloadPercent> NTF_DOWNLOAD_PROGRESS{"NTF_DOWNLOAD_PROGRESS"};
inline constexpr Event<DownloadResult> NTF_DOWNLOAD_RESULT{"NTF_DOWNLOAD_RESULT"};
inline constexpr Event<> NTF_CLOSE_ATTACHED_GAME{"NTF_CLOSE_ATTACHED_GAME"};
