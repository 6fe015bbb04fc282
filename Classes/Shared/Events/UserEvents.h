#pragma once

#include "Shared/Events/Event.h"
#include "Shared/Records/UserRecords.h"

// The user model changed the data of the logged-in player, or of another player.
inline constexpr Event<UserId> NTF_MY_INFO_UPDATE{"NTF_MY_INFO_UPDATE"};
inline constexpr Event<UserId> NTF_INFO_UPDATE{"NTF_INFO_UPDATE"};

inline constexpr Event<UserId> EVT_UPDATE_USER{"EVT_UPDATE_USER"};
