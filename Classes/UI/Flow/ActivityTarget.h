#pragma once

#include "Shared/Records/ActivityRecords.h"

// Opens what an activity's picture leads to: an in-app link, a page in the browser, or a page in the game's own web
// view, under `title`.
void openActivityTarget(QYHALLACTIVITY activity, const std::string& title = {});

// Tells the player that a link leads to a place that this version does not have.
void showOldVersionTip();
