#pragma once

#include <string>

// Names and icons of players that are not people. Every index is clamped into its table.
namespace config {

int getTotalSysNames();
std::string getSysName(int index);

// Entry 0 is the player's own in an offline game; the robots take the others.
int getTotalOfflineNick();
std::string getOfflineNick(int index);
std::string getOfflineIconRes(int index);

}  // namespace config
