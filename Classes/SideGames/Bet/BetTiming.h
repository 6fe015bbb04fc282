#pragma once

// How long the ring runs, and so how long a won prize waits to be credited.
inline constexpr float kBetSpinSeconds = 6;
