/*
 * Carries the replies about activities, gift bags, signing and tasks. A reply to an action extends
 * the matching info reply, so it brings the action's own fields together with the record or list
 * that the info reply holds.
 */
#pragma once

#include <string>
#include <vector>

#include "Net/Web/WebResult.h"
#include "Shared/Records/ActivityRecords.h"
#include "Shared/Records/GiftRecords.h"
#include "Shared/Records/SignRecords.h"
#include "Shared/Records/TaskRecords.h"

// The lists are filled only on success.
struct GetActivityResult : WebResult {
    int popupid = 0;
    int popup = 0;  // Not 0 when the list is to open.
    std::vector<QYACTIVITYINFO> activityinfo;
    std::vector<QYHALLACTIVITY> hallshowinfo;
};

struct SevenDaysGiftBagInfoResult : WebResult {
    QYSEVENDAYSGIFTBAGINFO info;
};

struct SevenDaysGiftBagRewardResult : SevenDaysGiftBagInfoResult {
    QYSEVENDAYSGIFTCELL giftreward;
};

struct SignInfoResult : WebResult {
    QYSIGNDATAINFO data;
};

struct SignResult : SignInfoResult {
    QYSIGNBACKINFO back;
};

struct ResignResult : SignResult {};

struct TaskInfoResult : WebResult {
    std::vector<QYTASK> tasks;
};

// Inherits tasks, so code written for a TaskInfoResult accepts this reply as well.
struct TaskRewardResult : TaskInfoResult {
    int money = 0;
    std::string namedesc;
    std::string desc;
    std::vector<QYPROPINFO> proplist;
};
