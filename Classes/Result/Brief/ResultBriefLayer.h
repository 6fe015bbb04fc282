#pragma once

#include "App/Framework/ViewSlot.h"
#include "Result/Common/ResultScreen.h"
#include "Result/Model/ResultVO.h"

class BriefMyPannel;
class BriefOtherPannel;
class CountdownBar;
class ResultLayer;

// The first look at a finished hand, over the table: the player's own panel and what each other seat won or lost. It
// never removes itself, but asks for that with NTF_REMOVE_RESULT. The play type chooses the layout.
class ResultBriefLayer : public ResultScreen {
public:
    ResultBriefLayer(const RefPtr<ResultVO>& hand, PLAY_TYPE playType, bool online, bool duelMatch);

    void setShareRewardVisible(bool visible) override;
    void setShareRewardDes(const std::string& text) override;
    void setDuelMatchMenuVisible(bool visible);
    void setDuelMatchCountTime(int seconds);
    // While locked the brief cannot be closed, and a loser must concede or take revenge.
    void updateDuelMatchLockMenu(bool lock);
    void updateMammonDeposit(int amount);

    static std::string getResonText(const std::vector<ResultVO::Reason>& reasons);

protected:
    bool onTouchBegan(const Touch& touch) override;
    void onBackKey() override;

private:
    void initPannel(const RefPtr<ResultVO>& hand, PLAY_TYPE playType, bool online, bool duelMatch);
    void showReasonText(const std::vector<ResultVO::Reason>& reasons);
    void showDetail(const RefPtr<ResultVO>& hand, PLAY_TYPE playType, bool online);
    void onClose();

    Node* m_closeButton;
    CountdownBar* m_countdown = nullptr;
    BriefMyPannel* m_myPannel = nullptr;
    std::vector<RefPtr<BriefOtherPannel>> m_otherPannels;
    ViewSlot<ResultLayer> m_detail;
    bool m_isShareRewardVisible = false;
    std::string m_shareRewardDes;
};

using GBERResultBriefLayer = ResultBriefLayer;
