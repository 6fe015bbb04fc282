#pragma once

#include "Shared/Records/Basics.h"

// The beans that a stake wins.
inline Money guessPrize(int stake, int multiplier) {
    return stake >= 1 && multiplier >= 1 ? static_cast<Money>(stake) * static_cast<Money>(multiplier) : 0;
}
