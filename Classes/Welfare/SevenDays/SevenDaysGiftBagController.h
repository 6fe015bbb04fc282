/*
 * Pairs each request, run by an event bound in the constructor, with a handler for its web reply,
 * and passes RequestMode through the info pair so that the reply can still tell a visible fetch
 * from a silent one.
 */
#pragma once

#include "App/Framework/Controller.h"
#include "Net/Web/WebCallback.h"
#include "Shared/Records/RequestMode.h"

// Fetches the newcomer's seven-day gift bag and claims the day's gift.
class SevenDaysGiftBagController : public Controller {
public:
    static constexpr auto NAME = "SevenDaysGiftBagController";

    SevenDaysGiftBagController();

private:
    void doSevenDaysGiftBagInfo(RequestMode mode);
    void onSevenDaysGiftBagInfoComplete(const SevenDaysGiftBagInfoResult& reply, RequestMode mode);
    void doSevenDaysGiftBagReward();
    void onSevenDaysGiftBagRewardComplete(const SevenDaysGiftBagRewardResult& reply);
    void doCheckSevenDaysGiftInfo();
    void onCheckSevenDaysGiftInfoComplete(const SevenDaysGiftBagInfoResult& reply);
};
