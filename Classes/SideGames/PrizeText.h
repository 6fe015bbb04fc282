#pragma once

#include <string>

namespace util {

// "9999", "2万" or "1.2万".
std::string formatNumber(int count);

}  // namespace util

// "游戏豆×5000"; the name alone without a positive count.
std::string describePrize(int propId, int count);
