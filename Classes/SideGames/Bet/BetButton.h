#pragma once

#include "UI/Kit.h"
#include "UI/Widgets/NoticeBubble.h"

using BetPop = NoticeBubble;

// The lottery's entry on a table, centred on its position. It opens the board or brings a minimised one back, and
// blinks while a minimised board spins.
class BetButton : public Node {
public:
    BetButton();

    void updateButton();
    bool getRedFlagVisible() const { return m_redFlag->isVisible(); }
    void setRedFlagVisible(bool visible) { m_redFlag->setVisible(visible); }
    // Tells of a spin that ended unseen.
    void hiddenBet(const std::string& text) { add(make<BetPop>(text), {.at = {0, 65}, .anchor = Anchor::Right}); }

private:
    void onBetClick();

    Node* m_outline;
    Node* m_redFlag;
};
