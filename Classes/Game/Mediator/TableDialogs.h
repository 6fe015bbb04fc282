#pragma once

#include "Shared/Records/Basics.h"
#include "Shared/Records/GiftRecords.h"

// The dialogs of other features that a table opens.

void showTableSettings();
void showPlayingMethod(PLAY_TYPE playType);
// Only when a level was gained; the dialog goes by itself after five seconds.
void showLevelUp(const QYLEVELUPCONFIG& level);
