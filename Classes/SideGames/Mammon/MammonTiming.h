#pragma once

// How long the wheel runs, and so how long the prize is kept from the player.
inline constexpr float kMammonDrawSeconds = 6;
