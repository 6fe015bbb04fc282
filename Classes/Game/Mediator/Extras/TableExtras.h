#pragma once

#include "Game/Mediator/TableMediator.h"

inline constexpr float kBrokeReliefDelay = 3;

// Gives a table of either family what every online room has: trusteeship, the side features with their marks, player
// cards, the escape dialogs and the relief for a player who went broke, which shows after so many seconds. Call it once
// the base's onRegister() has run.
void addTableExtras(TableMediator& table, float reliefDelay = kBrokeReliefDelay);
