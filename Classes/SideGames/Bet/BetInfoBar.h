#pragma once

#include "UI/Kit.h"

class MoneyBar;

// The strip along the bottom of the screen: the player's name and balances, and the way to the prize history.
class BetInfoBar : public Node {
public:
    explicit BetInfoBar(Button::Callback onRecord);

    void updateAsset();

private:
    MoneyBar* m_beans;
    MoneyBar* m_coins;
    MoneyBar* m_tickets;
};
