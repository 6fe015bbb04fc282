#pragma once

#include <map>
#include <string>
#include <vector>

#include "Shared/Records/Basics.h"
#include "Shared/Records/ChangShaRuleRecords.h"

struct QYCSRESULTDATA;

// The Changsha scoring tables. Whatever the play type, the names and scores are those of Changsha; a value that is
// not in a table scores -1 and has no name.
namespace config {

std::string getCsPlayTypeName(PLAY_TYPE playType);
int getCsSeatTotal(PLAY_TYPE playType);
// What `seat` calls `other`: 下家, 对家, 上家 or 本家.
std::string getSeat1BySeat2(int seat, int other);

int getCsHuTypeScore(CS_HU_TYPE type, PLAY_TYPE playType = PLAY_TYPE::ChangSha);
int getCSHuTypeTotalScore(const std::vector<CS_HU_TYPE>& types, PLAY_TYPE playType = PLAY_TYPE::ChangSha);
std::string getCsHuTypeName(CS_HU_TYPE type, PLAY_TYPE playType = PLAY_TYPE::ChangSha);
std::string getCsHuTypeTotalName(const std::vector<CS_HU_TYPE>& types, PLAY_TYPE playType = PLAY_TYPE::ChangSha);
int getCsExtraScore(CS_WIN_TYPE type);
std::string getCsExtraTypeName(CS_WIN_TYPE type);

// Every payment of a finished hand, by seat. A win is worth its patterns, plus one when the banker wins or pays it,
// doubled for each bird of the two seats.
std::map<int, std::vector<QYCSRESULTEITEM>> getPlayerResultList(int banker, int firer,
                                                                const std::map<int, std::vector<CS_HU_TYPE>>& handHus,
                                                                const std::map<int, std::vector<QYCSHUTYPE>>& winners,
                                                                const std::map<int, std::vector<int>>& birds,
                                                                bool selfDrawn);

// Words the payments of `seat` into the result item at `index`: a block for each winning tile, then one for the
// start-of-hand wins.
void addResultDesList(QYCSRESULTDATA& result, std::size_t index,
                      const std::map<int, std::vector<QYCSRESULTEITEM>>& lines, int seat);

}  // namespace config
