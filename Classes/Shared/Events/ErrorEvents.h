#pragma once

#include "Shared/Events/Event.h"
#include "Shared/Records/Basics.h"
#include "Shared/Records/DialogRecords.h"

#include <string>

// The one request that a mediator handles: it hides the waiting indicator and shows the error dialog.
inline constexpr Event<CommonError> EVT_COMMON_ERROR{"EVT_COMMON_ERROR"};

inline constexpr Event<MatchTableError> NTF_MATCH_TABLE_ERROR{"NTF_MATCH_TABLE_ERROR"};
inline constexpr Event<> NTF_MONEY_NOT_ENOUGH{"NTF_MONEY_NOT_ENOUGH"};
inline constexpr Event<> NTF_MONEY_TOO_MUCH{"NTF_MONEY_TOO_MUCH"};
inline constexpr Event<QYGAMEBUG> NTF_GAME_ERROR{"NTF_GAME_ERROR"};
// Carries the reason shown to the player.
inline constexpr Event<std::string> NTF_GAME_CLOSE{"NTF_GAME_CLOSE"};

// The game server's notices; each has a dialog with a fixed text.
inline constexpr Event<> NTF_SERVER_CLOSE{"NTF_SERVER_CLOSE"};
inline constexpr Event<> NTF_GAME_FROZEN_ID{"NTF_GAME_FROZEN_ID"};
inline constexpr Event<> NTF_GAME_LOW_VERSION{"NTF_GAME_LOW_VERSION"};
inline constexpr Event<> NTF_GAME_JOIN_FAILED{"NTF_GAME_JOIN_FAILED"};
inline constexpr Event<> NTF_GAME_NO_MATCHINFO{"NTF_GAME_NO_MATCHINFO"};
inline constexpr Event<> NTF_KICK_TRUSTEESHIP{"NTF_KICK_TRUSTEESHIP"};
inline constexpr Event<> NTF_KICK_NO_READY{"NTF_KICK_NO_READY"};
inline constexpr Event<> NTF_KICK_START{"NTF_KICK_START"};
inline constexpr Event<> NTF_LOGIN_MULTIPLE{"NTF_LOGIN_MULTIPLE"};
inline constexpr Event<> NTF_GAME_NOT_SUPPORT{"NTF_GAME_NOT_SUPPORT"};
