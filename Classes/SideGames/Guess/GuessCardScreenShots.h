#pragma once

#include "App/Framework/View.h"
#include "Shared/Records/Basics.h"

namespace GuessCardScreenShots {

// The picture of a won guess, as large as the window: the prize, the hand, the player and a link to the game.
RefPtr<Node> screenShots(Money award, const std::string& pattern, const std::vector<int>& tiles);

}  // namespace GuessCardScreenShots
