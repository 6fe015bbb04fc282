#pragma once

#include <deque>

#include "Shared/Records/HornRecords.h"
#include "UI/Kit.h"

class SingleLine;

// The line in the middle of the ring: a tip, or else the marquee of other players' prizes, oldest first.
class BetTipLine : public Node {
public:
    BetTipLine();

    // Without a time the tip stays until showMarquee().
    void displayTip(const std::string& text, std::optional<float> seconds = {});
    void showMarquee();

    void onNewHorn(QYHORNINFO horn);
    void onHornPopDisplayEnd();

private:
    void showNextHorn();

    SingleLine* m_marquee;
    Label* m_tip;
    std::deque<QYHORNINFO> m_hornQueue;
    bool m_hornShowing = false;
};
