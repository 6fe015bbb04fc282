#pragma once

#include <string>

#include "Shared/Records/Basics.h"

// What each play type is called and how it scores. What is not in the tables gives an empty text, 0 seats or score -1.
namespace config {

std::string getPlayTypeName(PLAY_TYPE playType);
int getSeatTotal(PLAY_TYPE playType);
std::string getSfxPath(PLAY_TYPE playType);

// For every rule set but Changsha.
std::string getHuTypeName(int huType, PLAY_TYPE playType);
int getHuTypeScore(int huType, PLAY_TYPE playType);

}  // namespace config
