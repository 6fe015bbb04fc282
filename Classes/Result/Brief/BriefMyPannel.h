#pragma once

#include "Result/Brief/BriefParts.h"

class DuelBoard;
struct BriefLayout;

// The large panel of the brief result: how the hand went for the player, and the buttons for what comes next. The
// result must have the player's breakdown.
class BriefMyPannel : public Node {
public:
    BriefMyPannel(RefPtr<ResultVO> hand, bool online, PLAY_TYPE playType, bool duelMatch, Button::Callback showDetail);

    void setShareRewardVisible(bool visible);
    void setShareRewardDes(const std::string& text);
    void setDuelMatchMenuVisible(bool visible);
    void setDuelMatchCountTime(int seconds);
    void updateDuelMatchLockMenu(bool lock);
    // Lets the deposited beans fly from the winnings to the button.
    void updateMammonDeposit(int amount);
    void closeLimitPannel();

private:
    void initMoney();
    void initScoreDesc();
    void initMenu(bool duelMatch);
    void initDuelButtons();
    void initDepositButton();
    bool offersDeposit() const;
    int chickScore() const;

    void onConcede();
    void onRevenge();
    void dropCoins();
    void showDeposited(int amount);

    RefPtr<ResultVO> m_hand;
    const ResultRankVO& m_rank;
    bool m_online;
    PLAY_TYPE m_playType;
    const BriefLayout& m_layout;

    Label* m_money = nullptr;
    LimitButton* m_limitButton = nullptr;
    DuelBoard* m_duelBoard = nullptr;
    CommonYellowTip* m_shareHint = nullptr;
    Node* m_depositHint = nullptr;
    Button* m_depositButton = nullptr;
    Node* m_shareButton;
    Node* m_nextButton;
    Node* m_duelButton;
    // The lock swaps one group for the other.
    Node* m_normalButtons;
    Node* m_lostDuelButtons;
};

using GBERBriefMyPannel = BriefMyPannel;
