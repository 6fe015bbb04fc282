#pragma once

#include "App/Framework/Model.h"
#include "Shared/Records/FreeMoneyRecords.h"
#include "Shared/Records/PropRecords.h"

#include <string>
#include <utility>
#include <vector>

// Today's ways to earn free beans, and the state of the reward for sharing a result.
class FreeMoneyModel : public Model {
public:
    static constexpr auto NAME = "FreeMoneyModel";

    void reset() override { m_state = {}; }

    std::vector<QYFREEMONEYINFO> getFreeMoneyInfo() const { return m_state.offers; }
    void setFreeMoneyInfo(std::vector<QYFREEMONEYINFO> offers) { m_state.offers = std::move(offers); }

    // Whether the server still rewards shared results today.
    bool getHaveShareReward() const { return m_state.haveShareReward; }
    void setHaveShareReward(bool have) { m_state.haveShareReward = have; }

    // Whether the next shared result may claim a reward; a claim uses it up.
    bool getCanShareReward() const { return m_state.canShareReward; }
    void setCanShareReward(bool can) { m_state.canShareReward = can; }

    std::vector<int> getShareRewardPropIds() const { return m_state.shareRewardPropIds; }
    void setShareRewardPropIds(std::vector<int> ids) { m_state.shareRewardPropIds = std::move(ids); }

    // What the last shared result earned.
    std::vector<QYPROPINFO> getResultShareRewards() const { return m_state.resultShareRewards; }
    void setResultShareRewards(std::vector<QYPROPINFO> rewards) { m_state.resultShareRewards = std::move(rewards); }

    // The caption beside the share button of the result screens.
    std::string getShareRewardDes() const { return "分享可得奖励"; }

private:
    struct State {
        std::vector<QYFREEMONEYINFO> offers;
        bool haveShareReward = false;
        bool canShareReward = true;
        std::vector<int> shareRewardPropIds;
        std::vector<QYPROPINFO> resultShareRewards;
    };

    State m_state;
};
