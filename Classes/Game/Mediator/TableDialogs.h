#pragma once

#include "Shared/Records/GiftRecords.h"

// The dialogs of other features that a table opens.

void showTableSettings();
void showPlayingMethod();
// Only when a level was gained; the dialog goes by itself after five seconds.
void showLevelUp(const QYLEVELUPCONFIG& level);
