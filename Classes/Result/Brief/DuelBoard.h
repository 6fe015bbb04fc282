#pragma once

#include "App/Framework/View.h"

// The end of a duel: a taunt over a board on which the loser's time for revenge runs down. A duel in which no beans
// changed hands has neither texts nor a countdown.
class DuelBoard : public Node {
public:
    explicit DuelBoard(int moneyChange);

    void setBoardVisible(bool visible) { m_board->setVisible(visible); }
    void startCountdown(int seconds);
    void stopCountdown() { unTick(&DuelBoard::updateCountTime); }

private:
    void updateCountTime();

    bool m_hasLost;
    int m_seconds = 0;
    Node* m_board;
    Label* m_countdown = nullptr;
};
