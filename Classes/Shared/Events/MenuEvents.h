#pragma once

#include "Shared/Events/Event.h"
#include "Shared/Records/MenuRecords.h"

// Every menu button sends this and does nothing else.
inline constexpr Event<MENU> NTF_MENU_CLICK{"NTF_MENU_CLICK"};
