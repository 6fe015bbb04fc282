#pragma once

#include "UI/Kit.h"

// The table's chat button, which rests for a few seconds after each message under a shrinking disc.
class ChatButton : public ImageButton {
public:
    ChatButton();

    void startCooldown();

private:
    void onClick() const;
    void onSetChatCanTouch();

    Node* m_disc;
    Label* m_countdown;
    int m_secondsLeft = 0;
};
