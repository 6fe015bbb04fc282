#pragma once

#include "Result/Model/ResultVO.h"

// The words in which the detailed result explains a hand.
namespace result {

// How a seat came by its score, in one line.
std::string getScoreDescribe(const ResultVO& hand, const ResultRankVO& rank, PLAY_TYPE playType);
// What a seat that was not ready paid for its own chicks; empty for any other.
std::string getMinusChick(const ResultVO& hand, const ResultRankVO& rank);

// What `own` paid to `other`, line by line.
std::vector<QYRESULTTXT> getScoreMinusDescribe(const ResultVO& hand, const ResultRankVO& own, const ResultRankVO& other,
                                               PLAY_TYPE playType);

}  // namespace result
