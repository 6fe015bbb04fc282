/*
 * Holds one daily goal and derives from its counters whether the reward can be taken.
 */
#pragma once

#include "Shared/Records/PropRecords.h"

#include <string>
#include <vector>

enum class TaskStatus { Unclaimed = 0, Claimed = 1 };

// A daily goal: `num` of `total` steps are done.
struct QYTASK {
    int id = 0;
    int total = 0;
    int num = 0;
    int type = 0;
    TaskStatus status = TaskStatus::Unclaimed;
    std::string desc;
    std::string title;
    std::vector<KAWARDPROPINFO> rewardlist;

    bool isFinished() const { return num >= total; }
    // With 3 of 3 steps done this holds until the status turns Claimed.
    bool isClaimable() const { return status == TaskStatus::Unclaimed && isFinished(); }
};
