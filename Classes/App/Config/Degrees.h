#pragma once

#include <cstdint>
#include <string>

// The rank titles that a score earns. Levels run from 1; a level outside the table counts as its nearer end.
namespace config {

int getDegreeLevel(std::int64_t score);
std::int64_t getDegreeScore(int level);
std::string getDegreeName(int level);
int getMaxDegreeLevel();

}  // namespace config
