#pragma once

#include "App/Framework/View.h"
#include "Shared/Records/GiftRecords.h"

// One day of the gift bag: ringed while its gift is the current one, shaded and ticked once that has been taken.
class SevenDaysGiftCell : public Node {
public:
    // Days count from 1.
    SevenDaysGiftCell(const QYSEVENDAYSGIFTCELL& gift, int rewardDay, int day);

private:
    void addGift(const QYSEVENDAYSGIFTCELL& gift);
};
