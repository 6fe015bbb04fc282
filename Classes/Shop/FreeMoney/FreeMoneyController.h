#pragma once

#include "App/Framework/Controller.h"
#include "Net/Web/WebCallback.h"

// Fetches today's ways to earn free beans, and claims the rewards for a review, the daily share and a shared result.
class FreeMoneyController : public Controller {
public:
    static constexpr auto NAME = "FreeMoneyController";

    FreeMoneyController();

private:
    void doGetFreeMoneyInfo();
    void doGetFreeMoneyInfoComplete(const FreeMoneyInfoResult& reply);
    void doComment();
    void doCommentComplete(const MoneyResult& reply);
    void doShare();
    void doShareComplete(const MoneyResult& reply);
    void doCheckShareReward();
    void onCheckShareRewardComplete(const CheckShareRewardResult& reply);
    void doShareReward();
    void onShareRewardComplete(const ShareRewardResult& reply);
};
