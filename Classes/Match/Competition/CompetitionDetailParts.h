#pragma once

#include "Shared/Records/CompetitionRecords.h"
#include "UI/Kit.h"

// The bubble that lists what a tournament asks of a player. It takes every touch, and one outside it closes it.
class CompetitionCondition : public Node {
public:
    CompetitionCondition(const QYCOMPETITIONCOSTCFG& cost, int minBeans);

protected:
    bool onTouchBegan(const Touch&) override { return true; }
    void onTouchEnded(const Touch& touch) override;

private:
    void addCosts(const std::vector<QYPROPINFO>& costs);
};

// The prizes of one finishing place, a line each.
class DetailRewardItem : public Node {
public:
    DetailRewardItem(int rank, const QYCOMPETITIONCOSTCFG& prizes);
};

// One of the champion's prizes, with its amount.
class ChampionRewardImage : public Node {
public:
    static constexpr auto kBackground = "competition/bg_reward_prop.png";

    explicit ChampionRewardImage(const QYPROPINFO& prize);
};
