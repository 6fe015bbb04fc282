#pragma once

#include "Shared/Events/Event.h"

// A heartbeat has gone unanswered for ten seconds.
inline constexpr Event<> NTF_CONNECT_BAD{"NTF_CONNECT_BAD"};
// The link to the game server has been closed, if only to be opened anew.
inline constexpr Event<> NTF_CONNECT_BROKEN{"NTF_CONNECT_BROKEN"};
