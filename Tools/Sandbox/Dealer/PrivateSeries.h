#pragma once

#include "Tools/Sandbox/Dealer/Dealer.h"

namespace sandbox {

// Seats a player who joins a private room with three robots, counts the hands of its series and reports the totals.
void hostPrivateSeries(Dealer& dealer, GameServer& server, World& world);

}  // namespace sandbox
