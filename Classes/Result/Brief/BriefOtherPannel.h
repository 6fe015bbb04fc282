#pragma once

#include "Result/Brief/BriefParts.h"

// What another player won or lost, beside that player's seat.
class BriefOtherPannel : public Node {
public:
    BriefOtherPannel(const ResultRankVO& rank, PLAY_TYPE playType, bool online);

    void closeLimitPannel();

private:
    LimitButton* m_limitButton = nullptr;
};

using GBERBriefOtherPannel = BriefOtherPannel;
