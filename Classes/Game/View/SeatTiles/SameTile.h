#pragma once

#include "Shared/Records/TableRecords.h"

// Whether a tile that has been let go is only another copy of the one whose equals are lit, so that the light stays.
inline bool isOtherCopy(const QYTOUCHTILEINFO& released, const QYTOUCHTILEINFO& lit) {
    return released.tile != kNoTile && released.tile == lit.tile && released.tag != lit.tag;
}
