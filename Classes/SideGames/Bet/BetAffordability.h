#pragma once

#include "Shared/Records/BetRecords.h"

// Whether the player holds what a spin of the grade costs. One who does not is offered the way to more.
bool checkBetCost(const QYBETTYPEINFO& grade, bool atTable);
