#pragma once

#include "App/Framework/Prelude.h"
#include "Result/Model/ResultVO.h"

// Finished hands for the gallery and the tests of the result screens. The player sits at real seat 0.
namespace samples {

// Seats four players, ends review mode so that sharing is offered, and gives each seat its tiles.
void sitDown(PLAY_TYPE playType);

// The player has won on a discard and caught the birds; so has the player opposite, with two patterns.
QYCSRESULTDATA changShaWin();
// The same hand as the discarder sees it.
QYCSRESULTDATA changShaLoss();

// The player has won on the discard of seat 1, with chicks and a kong.
QYRESULTDATA fourPlayerWin();
// Seat 2 has drawn its win, and the player pays for everything that can be paid for.
QYRESULTDATA fourPlayerLoss();
QYRESULTDATA twoPlayerWin();

// Also makes it the last result of the table. The base point is 100 and the room costs 50.
RefPtr<ResultVO> finish(const QYRESULTDATA& hand, std::vector<ResultVO::Reason> reasons = {},
                        SeriesProgress series = {});

std::vector<QYDISPLAYEDINFO> players();
// Eight hands, begun at 2024-01-01 00:00:00 UTC.
QYCONTINUERESULT series();

}  // namespace samples
