#pragma once

#include "Shared/Records/ResultRecords.h"

class NTFCSResult;
class NTFCSWinData;

// The two notices that end a Changsha hand, as result records. Both leave out users without a seat, and ids that are
// no tiles.

// Who won, who fired and which birds were caught.
QYCSRESULTDATA readWinData(const NTFCSWinData& notice);
// The whole result with its lines worded, in the order of the result screen.
QYCSRESULTDATA readResult(const NTFCSResult& notice);
