#pragma once

#include "Result/Common/ResultScreen.h"
#include "Result/Model/ResultVO.h"
#include "Result/Share/ShareTypes.h"

struct RESULT_RES_ATTR;

// A finished hand in full: a row for each seat, and three bubbles that explain the numbers. The play type chooses the
// layout. Between two hands of a series it closes itself a second after `countdown` has run down.
class ResultLayer : public ResultScreen {
public:
    // Null for a result without breakdowns, except under the two-player rules, which then show an empty board.
    static RefPtr<ResultLayer> create(bool online, const RefPtr<ResultVO>& hand, PLAY_TYPE playType, int countdown);

    ResultLayer(bool online, RefPtr<ResultVO> hand, PLAY_TYPE playType, int countdown);

    // Hides the screen while a picture is taken.
    void onShotPhase(ShareShot shot) { setVisible(shot == ShareShot::SHOT_AFTER); }

protected:
    bool onTouchBegan(const Touch& touch) override;

private:
    void initMenu();
    void initLogo(const RESULT_RES_ATTR& look);
    void initCaptions(Color color);
    void initChicks();
    void initButtons(int countdown);
    void initHelpPannel();
    void initScoreExplain();
    void initLimitPannel();
    void addMoneyEnoughMenu();
    void initCurrentSchedule();

    void onMoneyEnoughClick(int row);
    // Shows or hides one bubble and hides the others.
    void showOnly(Node* bubble, bool visible);
    float rowY(int row) const;
    bool isTwoPlayer() const { return m_playType == PLAY_TYPE::TwoPlayer; }

    bool m_online;
    RefPtr<ResultVO> m_hand;
    PLAY_TYPE m_playType;
    int m_limitRow = -1;
    Node* m_board;
    Node* m_helpPannel = nullptr;
    Node* m_limitPannel = nullptr;
    Node* m_minusPanel = nullptr;
};

using GBERResultLayer = ResultLayer;
