#pragma once

#include "App/Framework/View.h"
#include "Result/Model/ResultVO.h"

// The bubble of what the player paid, with a column for each other seat. It is as high as its longest column needs.
class ResultMinusPanel : public Node {
public:
    ResultMinusPanel(const ResultRankVO& own, const ResultVO& hand, PLAY_TYPE playType);

private:
    void initFrame(int columnCount, float columnWidth);
};

using GBERResultMinusPanel = ResultMinusPanel;
