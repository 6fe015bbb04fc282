#pragma once

#include <vector>

#include "Net/Web/WebResult.h"
#include "Shared/Records/FreeMoneyRecords.h"
#include "Shared/Records/PropRecords.h"

struct FreeMoneyInfoResult : WebResult {
    std::vector<QYFREEMONEYINFO> offers;
};

struct ShareResult : MoneyResult {};
struct CommentResult : MoneyResult {};

struct ShareRewardResult : WebResult {
    std::vector<QYPROPINFO> rewards;
};

// Whether sharing a result still earns a reward today.
struct CheckShareRewardResult : WebResult {
    bool shareAllowed = false;
    int totaltimes = 0;
    int times = 0;
    std::vector<int> rewardlist;  // Prop ids.
};
