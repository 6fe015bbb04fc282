#pragma once

#include "Shared/Events/Event.h"

// Fills the queue of the pop-ups that follow a login.
inline constexpr Event<> NTF_LOAD_POP_QUEUE{"NTF_LOAD_POP_QUEUE"};
// Fires the front step without removing it.
inline constexpr Event<> NTF_CHECK_POP_QUEUE{"NTF_CHECK_POP_QUEUE"};
// Removes the front step.
inline constexpr Event<> NTF_UNLOAD_POP_QUEUE{"NTF_UNLOAD_POP_QUEUE"};
// Drops every remaining step.
inline constexpr Event<> NTF_CLEAR_POP_QUEUE{"NTF_CLEAR_POP_QUEUE"};
