#pragma once

#include "Shared/Records/PropRecords.h"

#include <string>
#include <vector>

// The greeting of a new account. The count of the first reward is the beans granted.
struct QYNEWPLAYERINFO {
    bool newPlayer = false;
    bool sevenDaysGift = false;
    std::vector<KAWARDPROPINFO> rewards;
};

// The level check after an online hand.
struct QYLEVELUPCONFIG {
    int needScore = 0;  // The score still needed for the next level.
    int level = 0;
    bool update = false;  // A level was gained.
    std::vector<QYPROPINFO> awards;
};

// One day of the seven-day gift bag.
struct QYSEVENDAYSGIFTCELL {
    int icon = 0;
    int propid{};
    int propnum = 0;
    bool isreward = false;  // The gift has been taken.
    std::string desc;
};

enum class SevenDaysStatus { InProgress = 0, Claimable = 1, Claimed = 2 };

struct QYSEVENDAYSGIFTBAGINFO {
    SevenDaysStatus status = SevenDaysStatus::InProgress;
    int totaldays = 0;
    int curday = 0;
    int rewardday = 0;   // The day whose gift is the current one.
    int totalgames = 0;  // The games needed today.
    int games = 0;
    std::vector<QYSEVENDAYSGIFTCELL> dayslist;
};
