#pragma once

#include "App/Framework/View.h"
#include "Result/Model/ResultVO.h"

// One seat's row of the detailed result; index 0 is the player's own. Its position is the middle of its left edge.
class ResultPanel : public Node {
public:
    ResultPanel(bool online, int index, RefPtr<ResultVO> hand, PLAY_TYPE playType);

private:
    void initUserInfo(bool online);
    void initChickIcon();
    void initDescribe();
    void initHandTiles();
    void initWinTypeIcon();
    void initScore(bool online);

    // Empty when the seat has none.
    std::string winTypeIcon() const;
    bool isTwoPlayer() const { return m_playType == PLAY_TYPE::TwoPlayer; }

    RefPtr<ResultVO> m_hand;
    const ResultRankVO& m_rank;
    PLAY_TYPE m_playType;
    float m_shift;
};

using GBERResultPanel = ResultPanel;
