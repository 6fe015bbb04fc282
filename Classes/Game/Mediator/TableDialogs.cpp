#include "Game/Mediator/TableDialogs.h"

// SettingDialog, PlayingMethodDialog and LevelUpDialog do not exist yet, so these open nothing.

void showTableSettings() {}

void showPlayingMethod(PLAY_TYPE) {}

void showLevelUp(const QYLEVELUPCONFIG&) {}
