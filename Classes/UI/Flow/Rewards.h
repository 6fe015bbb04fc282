#pragma once

#include <vector>

#include "Shared/Records/PropRecords.h"

// Catches up with rewards that the server has granted: beans join the balance, and any other prop has the bag fetched
// again, once. Showing them is up to the caller.
void creditRewards(const std::vector<QYPROPINFO>& rewards);
